// The league stats bulletin: ZODOOR.ASC and ZODOOR.ANS, one table block per planet of the node
// list with the planet's empires from the player lists.
#pragma once

#include <string_view>

#include "zodoor/bulletins/progress.h"

namespace bulletins {

inline constexpr std::string_view kAsciiBulletin = "ZODOOR.ASC";
inline constexpr std::string_view kAnsiBulletin = "ZODOOR.ANS";

// Both bulletins, rebuilt from scratch: the ASCII one, then the ANSI one. Reads the directories
// from ZODOOR.CFG; a missing node list is reported and leaves the old files alone.
void writeLeagueBulletins(const Progress& progress);

}  // namespace bulletins
