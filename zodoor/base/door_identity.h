// The door's name and version, as the visit, the screen frame and the bulletins show them.
#pragma once

#include <string_view>

namespace identity {

inline constexpr std::string_view kTitleAndVersion = "Zor Stats (The Door) v1.21";
// "Zor Stats (The Door)": the name before the last blank.
inline constexpr std::string_view kTitle = kTitleAndVersion.substr(0, kTitleAndVersion.rfind(' '));
// "v1.21": the version after it.
inline constexpr std::string_view kVersion = kTitleAndVersion.substr(kTitleAndVersion.rfind(' ') + 1);

}  // namespace identity
