// The keys that the Stats and Reports drop-down menus answer alike.
#pragma once

#include <string>
#include <string_view>

namespace menus {

// Carries out key when it is one of handOverKeys (the letters of the other main-menu entries:
// the menu area is cleared and the letter becomes the next choice), H (the help screen) or X
// (leave). True when the menu is to return.
bool SharedDropDownKey(const std::string& key, std::string_view handOverKeys,
                       std::string& nextChoice);

}  // namespace menus
