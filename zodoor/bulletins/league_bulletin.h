// The league stats bulletin: ZODOOR.ASC and ZODOOR.ANS, one table block per planet of the node
// list with the planet's empires from the player lists.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "zodoor/bulletins/progress.h"
#include "zodoor/gamefiles/scorelist.h"

namespace bulletins {

inline constexpr std::string_view kAsciiBulletin = "ZODOOR.ASC";
inline constexpr std::string_view kAnsiBulletin = "ZODOOR.ANS";

// The player lists an empire row takes its figures from: PLYSCORE.TXT selects the empires of a
// planet and gives their names and scores; the other four lists are read for their values.
inline constexpr std::string_view kOtherPlayerLists[] = {
    scorelist::kPlyReg, scorelist::kPlyWorth, scorelist::kScoreReg, scorelist::kWorthReg};
struct PlayerLists {
  scorelist::ScoreList score;
  scorelist::PlayerTable table;    // the players of PLYSCORE.TXT
  scorelist::PlayerValues values;  // theirs in each of kOtherPlayerLists, in that order
};

// The bulletin's inputs, each file read once for both bulletins.
struct LeagueFiles {
  std::optional<std::string> nodeList;  // ZONODES.DAT; nullopt when absent
  std::optional<PlayerLists> players;   // nullopt when any of the five lists is absent
};

// ZONODES.DAT from the current directory and the player lists from the game directory.
LeagueFiles readLeagueFiles(std::string_view gameDir);

// Both bulletins, rebuilt from scratch: the ASCII one, then the ANSI one. Reads the directories
// from ZODOOR.CFG; a missing node list is reported and leaves the old files alone.
void writeLeagueBulletins(const Progress& progress);

}  // namespace bulletins
