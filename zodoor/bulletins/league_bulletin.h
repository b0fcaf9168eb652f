// The league stats bulletin: ZODOOR.ASC and ZODOOR.ANS, one table block per planet of the node
// list with the planet's empires from the player lists.
#pragma once

#include <span>
#include <string_view>

#include "zodoor/bulletins/progress.h"
#include "zodoor/gamefiles/scorelist.h"

namespace bulletins {

inline constexpr std::string_view kAsciiBulletin = "ZODOOR.ASC";
inline constexpr std::string_view kAnsiBulletin = "ZODOOR.ANS";

// The player lists an empire row takes its figures from: PLYSCORE.TXT selects the empires of a
// planet and gives their names and scores; the other four lists are read for their values.
// Without any one of them the bulletins list the planets alone.
inline constexpr std::string_view kPlayerLists[] = {scorelist::kPlyScore, scorelist::kPlyReg,
                                                    scorelist::kPlyWorth, scorelist::kScoreReg,
                                                    scorelist::kWorthReg};
inline constexpr std::string_view kPlayersList = kPlayerLists[0];
inline constexpr std::span<const std::string_view, 4> kOtherPlayerLists =
    std::span(kPlayerLists).subspan<1>();

// What the bulletins were written from.
enum class LeagueResult {
  kWritten,     // the node list and the five player lists
  kNoNodeList,  // reported on the progress face; the old files are left alone
  kNoEmpires,   // a player list (or the game directory) is missing: planets without empires
};

// The record of the last build: the program, and the sizes and times of the files it read
// (ZODOOR.CFG, ZONODES.DAT and the five player lists) and wrote.
inline constexpr std::string_view kBuiltFrom = "ZODOOR.STP";

// Both bulletins, rebuilt from scratch under the rebuild lock: the ASCII one, then the ANSI one,
// each put in place whole. Reads the directories from ZODOOR.CFG; a missing node list is
// reported and leaves the old files alone. A build is recorded in kBuiltFrom.
LeagueResult writeLeagueBulletins(const Progress& progress);

// A caller's update of the bulletins: the same, unless the files it reads and writes are as the
// last build recorded them (a caller who asks while another node rebuilds waits for that build
// and takes its bulletins). The work is done under the lock without the caller, who is told the
// progress once the lock is released.
void updateLeagueBulletins(const Progress& progress);

}  // namespace bulletins
