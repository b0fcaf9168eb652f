// Standings screens: paged name lists, the two-column node list, leader panels, top-list menus.
#include "zodoor/door/screen_standings.h"

#include <array>
#include <optional>
#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/game_text.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/draw_box.h"
#include "zodoor/console/input.h"
#include "zodoor/console/show_file.h"
#include "zodoor/door/menu_view.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/visit_settings.h"
#include "zodoor/gamefiles/nodelist.h"
#include "zodoor/gamefiles/scorelist.h"

namespace standings {

namespace {

// A missing game file is told the way the console tells a missing screen file, and the
// screen that asked goes on.
void FileNotFound(int row) {
  door::DisplayText("File not found!", 12, 0, 0, 1, row, 0, 1, 1, 0, 0);
  door::Delay(2);
}

// A whole list of the game directory, or nothing (after the message) when it is missing.
std::optional<scorelist::ScoreList> ReadOrTell(std::string_view file, int messageRow) {
  const std::string& gameDir = visit::settings().gameDir;
  std::optional<std::string> bytes;
  if (scorelist::listExists(gameDir, file)) {
    bytes = dos::readFile(scorelist::listPath(gameDir, file));
  }
  if (!bytes) {
    FileNotFound(messageRow);
    return std::nullopt;
  }
  return scorelist::parseScoreList(*bytes);
}

// The names after the heading, 21 to a page, each page ended by the continue prompt.
void PageNames(std::string_view file, std::string_view prompt) {
  std::optional<scorelist::ScoreList> list = ReadOrTell(file, 2);
  if (!list) return;
  std::vector<std::string> names = scorelist::entryNames(*list);
  size_t next = 0;
  while (next < names.size()) {
    for (int shown = 0; shown < 21 && next < names.size(); ++shown, ++next) {
      door::DisplayText(gametext::shownNulAsQuestionMark(names[next]), 15, 0, 0, 0, 0, 0, 1, 1, 0, 0);
    }
    door::GetInput(1, prompts::kTimeoutSeconds, 15, 0, 1, prompt, 14, 0, 22, 33, 0);
    door::ClearScreen(0);
    if (prompts::folded(door::state().LastInput) == "N") return;
  }
}

// One leader panel row: its list, row and colour.
struct LeaderRow {
  std::string_view file;
  int row;
  int colour;
};

constexpr std::array<LeaderRow, 6> kTopPlanets{{
    {scorelist::kWorthPly, 17, 7},
    {scorelist::kScorePly, 18, 4},
    {scorelist::kRegPlay, 19, 13},
    {scorelist::kBbsWorth, 15, 3},
    {scorelist::kBbsScore, 16, 5},
    {scorelist::kBbsReg, 14, 2},
}};
constexpr std::array<LeaderRow, 5> kTopPlayers{{
    {scorelist::kWorthReg, 15, 3},
    {scorelist::kScoreReg, 16, 5},
    {scorelist::kPlyWorth, 17, 7},
    {scorelist::kPlyScore, 18, 4},
    {scorelist::kPlyReg, 14, 2},
}};

template <size_t N>
void ShowLeaders(const std::array<LeaderRow, N>& rows) {
  const std::string& gameDir = visit::settings().gameDir;
  for (const LeaderRow& row : rows) {
    std::optional<std::string> bytes;
    if (scorelist::listExists(gameDir, row.file)) {
      bytes = dos::readFile(scorelist::listPath(gameDir, row.file));
    }
    if (!bytes) {
      door::DisplayText(std::string(21, '*'), 4, 0, 0, 0, row.row, 36, 0, 0, 0, 0);
      continue;
    }
    std::optional<scorelist::Leader> leader =
        scorelist::findLeader(scorelist::parseScoreList(*bytes));
    if (!leader) continue;
    door::DisplayText(gametext::shownNulAsQuestionMark(leader->value), row.colour, 0, 0, 0, row.row, 36, 0, 0, 0, 0);
    door::DisplayText(gametext::shownNulAsQuestionMark(leader->name), row.colour, 0, 0, 0, row.row, 48, 0, 0, 0, 0);
  }
}

// One picture of a top-list menu: its item text, key and file in the game directory.
struct Picture {
  std::string_view item;
  std::string_view key;
  std::string_view file;
};

constexpr std::array<Picture, 6> kPlanetPictures{{
    {" }R}egions              ", "R", "bbsreg.ans"},
    {" }S}cores               ", "S", "bbsscore.ans"},
    {" }N}et Worth            ", "N", "bbsworth.ans"},
    {" R}e}gions Per Player   ", "E", "regplay.ans"},
    {" S}c}ores Per Player    ", "C", "scoreply.ans"},
    {" Net }W}orth Per Player ", "W", "worthply.ans"},
}};
constexpr std::array<Picture, 5> kPlayerPictures{{
    {" }R}egions              ", "R", "plyreg.ans"},
    {" }S}cores               ", "S", "plyscore.ans"},
    {" }N}et Worth            ", "N", "plyworth.ans"},
    {" S}c}ores Per Region    ", "C", "scorereg.ans"},
    {" Net }W}orth Per Region ", "W", "worthreg.ans"},
}};

// Beside the View menu's box, a box of pictures; the answer shows one and the menu returns.
template <size_t N>
void TopListMenu(const std::array<Picture, N>& pictures, int bottom, std::string_view prompt) {
  menus::ViewMenuBox();
  door::DrawBox(3, 19, bottom, 43, 1, 0, 3, 3, 3, ' ', 7, "", 3, 3);
  for (size_t i = 0; i < N; ++i) {
    door::DisplayText(pictures[i].item, 0, 3, 0, 0, 4 + static_cast<int>(i), 20, 0, 0, 0, 1);
  }
  const Picture* chosen = nullptr;
  while (!chosen) {
    door::ClearField(21, 3, 75, 0);
    std::string key = prompts::menuKey(prompt, 21, 3);
    for (const Picture& picture : pictures) {
      if (picture.key == key) chosen = &picture;
    }
  }
  // The picture is opened in the game directory; the door directory stays the current one.
  door::ShowFile(dos::joinPath(visit::settings().gameDir, chosen->file), 1, 1);
  door::ClearScreen(0);
}

}  // namespace

void ListPlanetNames() { PageNames(scorelist::kBbsScore, "Continue (Y/n)"); }

void ListEmpireNames() { PageNames(scorelist::kPlyScore, "Continue (Y/n) "); }

void ListNodes() {
  std::optional<std::string> nodes;
  if (nodelist::nodeListExists()) nodes = dos::readFile(dos::resolve(nodelist::kFileName));
  if (!nodes) {
    FileNotFound(20);
    door::ClearField(20, 2, 78, 0);
    return;
  }
  int entries = 0;
  int rows[2] = {3, 3};
  constexpr int kNumberColumn[2] = {5, 42};
  constexpr int kNameColumn[2] = {10, 47};
  int side = 0;
  nodelist::forEachNode(*nodes, [&](std::string_view number, std::string_view name) {
    int row = ++rows[side];
    door::DisplayText("*~(~}" + gametext::shownNulAsQuestionMark(number) + "}*~)~ ", 9, 0, 0, 0, row,
                      kNumberColumn[side], 0, 0, 0, 1);
    door::DisplayText(gametext::shownNulAsQuestionMark(name), 9, 0, 0, 0, row, kNameColumn[side], 1, 0, 0, 1);
    side = 1 - side;
    if (++entries < 34) return true;
    door::GetInput(1, prompts::kTimeoutSeconds, 15, 0, 1, "Continue (Y/n)", 14, 0, 21, 3, 0);
    if (prompts::folded(door::state().LastInput) == "N") return false;
    entries = 0;
    rows[0] = rows[1] = 3;
    return true;
  });
}

void ShowTopPlanets() { ShowLeaders(kTopPlanets); }

void ShowTopPlayers() { ShowLeaders(kTopPlayers); }

void PlanetTopListMenu() {
  TopListMenu(kPlanetPictures, 10,
              "({R{)egions, ({S{)cores, ({N{)et Worth, R({e{)gions/Pl., S({c{)ores/Pl., "
              "Net({W{)orth/Pl.");
}

void PlayerTopListMenu() {
  TopListMenu(kPlayerPictures, 9,
              "({R{)egions, ({S{)cores, ({N{)et Worth, S({c{)ores Per Region, "
              "Net({W{)orth Per Region");
}

}  // namespace standings
