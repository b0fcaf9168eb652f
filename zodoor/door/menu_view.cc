// The View drop-down menu: standings pictures, the spy database bulletin and the league stats
// bulletin.
#include "zodoor/door/menu_view.h"

#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/league_bulletin.h"
#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/console/output.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/bulletin_progress.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_standings.h"

namespace menus {

using console::Colour;

namespace {

void viewMenuBox();

// P and B: a box of the game's standings pictures beside this menu's box.
void playerPictures(Redraw) { screens::PlayerTopListMenu(viewMenuBox); }
void planetPictures(Redraw) { screens::PlanetTopListMenu(viewMenuBox); }

// D: the spy database bulletin, or a note that the sysop has not written it yet.
void spyDatabase(Redraw) {
  if (dos::exists(dos::resolve("SPYDATA.ANS"))) {
    screens::ShowScreenFile("SPYDATA.ANS");
    return;
  }
  console::ClearWorkArea();
  console::DisplayText({.text = "No }Spy Report} to View.  Run ZODOOR /SPYDATA.",
                        .row = 21,
                        .foreground = Colour::Yellow,
                        .centre = true,
                        .markup = true});
  console::PressEnter();
}

// L: the league stats bulletin, brought up to date first when the caller wants it.
void leagueStats(Redraw) {
  console::DisplayText({.text = "Could Take Some Time!",
                        .row = 11,
                        .column = 5,
                        .foreground = Colour::White,
                        .markup = true});
  // Capitals only, no trimming: a blank is no yes.
  const std::string answer =
      text::upper(prompts::keyAsTyped("Update Bulletin? (Y/n)", 10, 4, Colour::Yellow));
  if (answer == "Y" || answer.empty()) {
    console::ClearScreen();
    console::DisplayText({.text = "Updating Zor Stats Bulletin, Please Wait...",
                          .foreground = Colour::LightGrey,
                          .newLine = true,
                          .markup = true});
    // The rebuild may first wait for another node's: the caller is told to wait before it.
    console::flushOutput();
    bulletins::updateLeagueBulletins(bulletin_progress::doorProgress());
  }
  screens::ShowScreenFile("ZODOOR.ANS");
}

// From here the Stats menu starts afresh: keys typed ahead are dropped.
void dropKeysTypedAhead(Redraw) {
  console::ClearUpperArea();
  console::FlushInput();
}

constexpr Entry kEntries[] = {
    // The game's standings pictures.
    {.key = 'P', .box = {"", "layers"}, .prompt = {"", "layers"}, .action = playerPictures},
    {.key = 'B', .box = {"Planets(", "BS)"}, .prompt = {"Planets", "bs"}, .action = planetPictures},
    {.key = 'D',
     .box = {"Spy (", ")atabase"},
     .prompt = {"Spy ", "atabase"},
     .action = spyDatabase},
    {.key = 'L',
     .box = {"(", ")eague Stats"},
     .prompt = {"", "eague Stats"},
     .action = leagueStats},
    {.key = 'S', .action = dropKeysTypedAhead, .then = Then::HandOver},
};

constexpr DropDown kMenu{.left = 5, .entries = kEntries};

void viewMenuBox() { DropDownBox(kMenu); }

}  // namespace

const DropDown& ViewMenu() { return kMenu; }

}  // namespace menus
