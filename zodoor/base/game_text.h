// Texts from the game's files as the door screens show them.
#pragma once

#include <string>
#include <string_view>

namespace gametext {

// The text with every control byte (0 to 31 and 127) shown as "?": the standings and the node
// list are filled by players of the whole league, and an escape sequence in a name must not
// reach a caller's or the sysop's terminal as a command.
std::string shown(std::string_view text);

}  // namespace gametext
