// Standings screens: paged name lists, the two-column node list, leader panels, top-list menus.
#include "zodoor/door/screen_standings.h"

#include <array>
#include <optional>
#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/game_text.h"
#include "zodoor/console/display.h"
#include "zodoor/console/draw_box.h"
#include "zodoor/console/show_file.h"
#include "zodoor/door/game_list.h"
#include "zodoor/door/menu_keys.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_comparison_layout.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/visit_settings.h"
#include "zodoor/gamefiles/nodelist.h"
#include "zodoor/gamefiles/scorelist.h"

namespace screens {

using console::Border;
using console::Colour;

namespace {

// A whole list of the game directory, or nothing (after the message) when it is missing.
std::optional<scorelist::ScoreList> ReadOrTell(std::string_view file, int messageRow) {
  std::optional<scorelist::ScoreList> list = gamelist::readIfThere(file);
  if (!list) console::FileNotFound(messageRow);
  return list;
}

// The names after the heading, 21 to a page, each page ended by the continue prompt.
void PageNames(std::string_view file, std::string_view prompt) {
  std::optional<scorelist::ScoreList> list = ReadOrTell(file, 2);
  if (!list) return;
  std::vector<std::string> names = scorelist::entryNames(*list);
  size_t next = 0;
  while (next < names.size()) {
    for (int shown = 0; shown < 21 && next < names.size(); ++shown, ++next) {
      console::DisplayText({.text = gametext::shownNulAsQuestionMark(names[next]),
                            .foreground = Colour::White,
                            .centre = true,
                            .newLine = true});
    }
    const std::string answer = prompts::menuKey(prompt, 22, 33, Colour::Yellow);
    console::ClearScreen();
    if (answer == "N") return;
  }
}

}  // namespace

void ShowLeaders(const screens::Layout& screen) {
  using screens::Figure;
  for (const Figure* figure : screens::inOrder(screen.figures, &Figure::leaderOrder)) {
    const std::optional<scorelist::ListLeader> found = gamelist::leaderIfThere(figure->list);
    if (!found) {
      console::DisplayText({.text = std::string(21, '*'),
                            .row = figure->leaderRow,
                            .column = screens::kLeaderValueColumn,
                            .foreground = Colour::Red});
      continue;
    }
    const std::optional<scorelist::Leader>& leader = found->leader;
    if (!leader) continue;
    console::DisplayText({.text = gametext::shownNulAsQuestionMark(leader->value),
                          .row = figure->leaderRow,
                          .column = screens::kLeaderValueColumn,
                          .foreground = figure->label.colour});
    console::DisplayText({.text = gametext::shownNulAsQuestionMark(leader->name),
                          .row = figure->leaderRow,
                          .column = screens::kLeaderNameColumn,
                          .foreground = figure->label.colour});
  }
}

namespace {

// One picture of a top-list menu: its key, the key's wordings in the box and the prompt, and
// its file in the game directory.
struct Picture {
  char key;
  menus::Words box, prompt;
  std::string_view file;
};

constexpr Picture kPlanetPictures[] = {
    {'R', {"", "egions"}, {"", "egions"}, "bbsreg.ans"},
    {'S', {"", "cores"}, {"", "cores"}, "bbsscore.ans"},
    {'N', {"", "et Worth"}, {"", "et Worth"}, "bbsworth.ans"},
    {'e', {"R", "gions Per Player"}, {"R", "gions/Pl."}, "regplay.ans"},
    {'c', {"S", "ores Per Player"}, {"S", "ores/Pl."}, "scoreply.ans"},
    {'W', {"Net ", "orth Per Player"}, {"Net", "orth/Pl."}, "worthply.ans"},
};
constexpr Picture kPlayerPictures[] = {
    {'R', {"", "egions"}, {"", "egions"}, "plyreg.ans"},
    {'S', {"", "cores"}, {"", "cores"}, "plyscore.ans"},
    {'N', {"", "et Worth"}, {"", "et Worth"}, "plyworth.ans"},
    {'c', {"S", "ores Per Region"}, {"S", "ores Per Region"}, "scorereg.ans"},
    {'W', {"Net ", "orth Per Region"}, {"Net", "orth Per Region"}, "worthreg.ans"},
};

// Beside the View menu's box, a box of pictures one column wider than its rows, hanging from
// row 3 at column 19; the answer shows one picture and the menu returns. It has no leave key.
void TopListMenu(std::span<const Picture> pictures, void (*menuBox)()) {
  menuBox();
  const std::vector<std::string> rows = menus::boxRows(pictures);
  screens::DropDownBox(
      {.top = 3, .left = 19, .bottom = 4 + static_cast<int>(rows.size()), .right = 43}, rows);
  std::string prompt;
  menus::addPromptParts(prompt, pictures);
  const Picture* chosen = nullptr;
  for (bool again = false; !chosen; again = true)
    chosen = menus::keyFor(pictures, menus::AskOnPromptRow({.row21 = prompt}, again));
  // The picture is opened in the game directory; the door directory stays the current one.
  screens::ShowScreenFile(dos::joinPath(visit::settings().gameDir, chosen->file));
}

}  // namespace

void ListPlanetNames() { PageNames(scorelist::kBbsScore, "Continue (Y/n)"); }

void ListEmpireNames() { PageNames(scorelist::kPlyScore, "Continue (Y/n) "); }

void ListNodes() {
  std::optional<std::string> nodes;
  if (nodelist::nodeListExists())
    nodes = dos::readFile(nodelist::kFileName, nodelist::kMaxFileBytes);
  if (!nodes) {
    console::FileNotFound(20);
    console::ClearField({.row = 20, .column = 2, .width = 78});
    return;
  }
  int entries = 0;
  int rows[2] = {3, 3};
  constexpr int kNumberColumn[2] = {5, 42};
  constexpr int kNameColumn[2] = {10, 47};
  int side = 0;
  nodelist::forEachNode(*nodes, [&](std::string_view number, std::string_view name) {
    int row = ++rows[side];
    console::DisplayText({.text = "*~(~}" + gametext::shownNulAsQuestionMark(number) + "}*~)~ ",
                          .row = row,
                          .column = kNumberColumn[side],
                          .foreground = Colour::LightBlue,
                          .markup = true});
    console::DisplayText({.text = gametext::shownNulAsQuestionMark(name),
                          .row = row,
                          .column = kNameColumn[side],
                          .foreground = Colour::LightBlue,
                          .newLine = true,
                          .markup = true});
    side = 1 - side;
    if (++entries < 34) return true;
    if (prompts::menuKey("Continue (Y/n)", 21, 3, Colour::Yellow) == "N") return false;
    entries = 0;
    rows[0] = rows[1] = 3;
    return true;
  });
}

void PlanetTopListMenu(void (*menuBox)()) { TopListMenu(kPlanetPictures, menuBox); }

void PlayerTopListMenu(void (*menuBox)()) { TopListMenu(kPlayerPictures, menuBox); }

}  // namespace screens
