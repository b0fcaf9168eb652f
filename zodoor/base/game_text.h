// Texts from the game's files, and from the BBS's drop file, as the door shows them.
#pragma once

#include <string>
#include <string_view>

namespace gametext {

// The standings, the node list and the game's byte files are filled by players of the whole
// league: both rules show every control byte from 1 to 31 and 127 as "?", so an escape sequence
// in a name never reaches a caller's or the sysop's terminal as a command. They differ in NUL.

// NUL as "?" too: the standings, the node list and the stats look-ups, and the drop file's texts
// (the BBS name, the caller's name).
std::string shownNulAsQuestionMark(std::string_view text);
// NUL as a blank, as a PC screen shows it: the planet file's empire names, which NUL pads to
// their width, and what the door shows of a bulletin rebuild's progress.
std::string shownNulAsBlank(std::string_view text);

}  // namespace gametext
