// The door's name and version, as the visit, the screen frame and the bulletins show them.
#pragma once

#include <string_view>

namespace identity {

// The version is the build's (ZODOOR_VERSION, "1.21"), which the manual pages and packages name.
inline constexpr std::string_view kTitleAndVersion = "Zor Stats (The Door) v" ZODOOR_VERSION;
// "Zor Stats (The Door)": the name before the last blank.
inline constexpr std::string_view kTitle = kTitleAndVersion.substr(0, kTitleAndVersion.rfind(' '));
// "v1.21": the version after it.
inline constexpr std::string_view kVersion = kTitleAndVersion.substr(kTitleAndVersion.rfind(' ') + 1);

}  // namespace identity
