// The View drop-down menu: standings pictures, the spy database bulletin, the league stats
// bulletin and the help screen.
#include "zodoor/door/menu_view.h"

#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/league_bulletin.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"
#include "zodoor/console/show_file.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/bulletin_progress.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_standings.h"

namespace menus {

using door::Colour;

namespace {

// A screen file shown on a cleared screen with the Enter pause, then a clear screen.
void showScreenFile(const char* name) {
  door::ShowFile(name);
  door::ClearScreen();
}

// H, P and B: the help screen and the game's standings pictures.
void help(std::string&) { frame::ShowHelp(); }
void players(std::string&) { standings::PlayerTopListMenu(); }
void planets(std::string&) { standings::PlanetTopListMenu(); }
// C and R hand over to the main menu; keys typed ahead go with them.
void calculations(std::string& nextChoice) {
  door::ClearUpperArea();
  nextChoice = "C";
}
void reports(std::string& nextChoice) {
  door::ClearUpperArea();
  nextChoice = "R";
}
// The Stats menu starts afresh: keys typed ahead are dropped.
void stats(std::string& nextChoice) {
  door::ClearUpperArea();
  door::FlushInput();
  nextChoice = "S";
}

// D: the spy database bulletin, or a note that the sysop has not written it yet.
void spyDatabase(std::string&) {
  if (dos::exists(dos::resolve("SPYDATA.ANS"))) {
    showScreenFile("SPYDATA.ANS");
    return;
  }
  door::ClearWorkArea();
  door::DisplayText({.text = "No }Spy Report} to View.  Run ZODOOR /SPYDATA.",
                     .row = 21,
                     .foreground = Colour::Yellow,
                     .centre = true,
                     .markup = true});
  door::PressEnter();
}

// The league stats bulletin, brought up to date first when the caller wants it.
void leagueStats(std::string&) {
  door::DisplayText({.text = "Could Take Some Time!",
                     .row = 11,
                     .column = 5,
                     .foreground = Colour::White,
                     .markup = true});
  prompts::menuKey("Update Bulletin? (Y/n)", 10, 4, Colour::Yellow);
  // Capitals only, no trimming: a blank is no yes.
  const std::string answer = text::upper(door::state().LastInput);
  if (answer == "Y" || answer.empty()) {
    door::ClearScreen();
    door::DisplayText({.text = "Updating Zor Stats Bulletin, Please Wait...",
                       .foreground = Colour::LightGrey,
                       .newLine = true,
                       .markup = true});
    bulletins::writeLeagueBulletins(bulletins::doorProgress());
  }
  showScreenFile("ZODOOR.ANS");
}

// X: the menu closes and the main menu asks.
void leave(std::string&) { door::ClearUpperArea(); }

struct MenuKey {
  const char* key;
  void (*run)(std::string& nextChoice);
};

// Every key here closes the menu; keys not in the table ask again.
constexpr MenuKey kKeys[] = {
    {"H", help},    {"P", players},     {"B", planets},     {"C", calculations}, {"R", reports},
    {"S", stats},   {"D", spyDatabase}, {"L", leagueStats}, {"X", leave},
};

}  // namespace

void ViewMenuBox() {
  frame::DropDownBox(3, 5, 8, 22,
                     {" }P}layers        ", " Planets(}B}BS)   ", " Spy (}D})atabase ",
                      " (}L})eague Stats "},
                     6);
}

void ViewMenu(std::string& nextChoice) {
  nextChoice.assign(1, 'A');
  ViewMenuBox();
  for (;;) {
    door::ClearField({.row = 21, .column = 2, .width = 70});
    prompts::menuKey("({P{)layers, Planets({B{)bs, Spy ({D{)atabase, ({L{)eague Stats, E({x{)it ",
                     21, 3);
    // Capitals only, no trimming: a blank is no key.
    const std::string key = text::upper(door::state().LastInput);
    for (const MenuKey& entry : kKeys) {
      if (key == entry.key) {
        entry.run(nextChoice);
        return;
      }
    }
  }
}

}  // namespace menus
