// The two title pictures: lines of 80 characters of ANSI art in CP437.
#pragma once
#include <span>
#include <string_view>

namespace hx {

// The first picture: clears the screen and carries the network's slogan and welcome (44 lines).
std::span<const std::string_view> titlePicture();

// The second picture: invites the sysop to join (38 lines).
std::span<const std::string_view> joinPicture();

}  // namespace hx
