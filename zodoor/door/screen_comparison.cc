// The planet and player comparison screens: labels, leader panel, look-ups, report view and kill.
#include "zodoor/door/screen_comparison.h"

#include <initializer_list>
#include <string>

#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_view.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_standings.h"
#include "zodoor/door/stats_lookup.h"

namespace screens {

using door::Colour;

namespace {

struct Label {
  int row, column;
  Colour colour;
  std::string_view text;
};

// What differs between the planet screen and the player screen.
struct Comparison {
  std::string_view sectionTitle;
  std::initializer_list<Label> labels;
  void (*showLeaders)();
  std::string_view menuPrompt;
  report::Kind report;
  std::string_view leftPrompt, rightPrompt;
  void (*fullList)();
  void (*lookUp)(std::string_view name, stats::Side side);
};

const Comparison kPlanets{
    "            Planets(BBS) Statistics            ",
    {
        {3, 10, Colour::LightGreen, "(Your Planet)"},
        {3, 59, Colour::Red, "(Their Planet)"},
        {4, 36, Colour::Yellow, "Planet Name"},
        {5, 35, Colour::Green, "Total Regions"},
        {6, 34, Colour::Cyan, "Total Net Worth"},
        {7, 36, Colour::Magenta, "Total Score"},
        {8, 32, Colour::LightGrey, "Net Worth Per Player"},
        {9, 34, Colour::Red, "Score Per Player"},
        {10, 33, Colour::LightMagenta, "Regions Per Player"},
        {12, 36, Colour::White, "Top Planets"},
        {14, 12, Colour::Green, "Total Regions........."},
        {15, 12, Colour::Cyan, "Total Net Worth......."},
        {16, 12, Colour::Magenta, "Total Score..........."},
        {17, 12, Colour::LightGrey, "Net Worth Per Player.."},
        {18, 12, Colour::Red, "Score Per Player......"},
        {19, 12, Colour::LightMagenta, "Regions Per Player...."},
    },
    standings::ShowTopPlanets,
    "({L{)ist Planets, ({V{)iew Report, ({K{)ill Report, E({x{)it ",
    report::Kind::Planet,
    "Enter Your Planet(BBS) Name: ",
    "Enter Their Planet(BBS) Name: ",
    standings::ListPlanetNames,
    stats::PlanetStats,
};

const Comparison kPlayers{
    "           Player Statistics            ",
    {
        {3, 8, Colour::LightGreen, "(Your Standings)"},
        {3, 57, Colour::Red, "(Their Standings)"},
        {4, 36, Colour::Yellow, "Empire Name"},
        {5, 35, Colour::Green, "Regions Owned"},
        {6, 32, Colour::Cyan, "Net Worth Per Region"},
        {7, 34, Colour::Magenta, "Score Per Region"},
        {8, 37, Colour::LightGrey, "Net Worth"},
        {9, 39, Colour::Red, "Score"},
        {10, 36, Colour::LightMagenta, "Planet(BBS)"},
        {12, 36, Colour::White, "Top Players"},
        {14, 12, Colour::Green, "Regions Owned........."},
        {15, 12, Colour::Cyan, "Net Worth Per Region.."},
        {16, 12, Colour::Magenta, "Score Per Region......"},
        {17, 12, Colour::LightGrey, "Net Worth............."},
        {18, 12, Colour::Red, "Score................."},
    },
    standings::ShowTopPlayers,
    "({L{)ist Players, ({V{)iew Report, ({K{)ill Report, E({x{)it ",
    report::Kind::Player,
    "Enter Your Empire Name: ",
    "Enter Their Empire Name: ",
    standings::ListEmpireNames,
    stats::PlayerStats,
};

// Width of rows 20 and 21 erased before the kill prompt.
constexpr int kKillWidth = 70;

void FullDraw(const Comparison& screen) {
  frame::ScreenTitle();
  frame::SectionBar(screen.sectionTitle);
  for (const Label& label : screen.labels) {
    door::DisplayText(
        {.text = label.text, .row = label.row, .column = label.column, .foreground = label.colour});
  }
  screen.showLeaders();
}

// One side's look-up: the name asked on row 21, the column erased, then the look-up.
void LookUpSide(const Comparison& screen, stats::Side side) {
  door::ClearField({.row = 20, .column = 3, .width = 70});
  door::ClearField({.row = 21, .column = 3, .width = 70});
  bool left = side == stats::Side::Left;
  std::string name = prompts::typed(30, left ? screen.leftPrompt : screen.rightPrompt, 21, 3);
  for (int row = 4; row <= 10; ++row)
    door::ClearField({.row = row, .column = left ? 2 : 52, .width = 27});
  door::FlushInput();
  screen.lookUp(name, side);
}

void RunComparison(const Comparison& screen) {
  for (;;) {
    FullDraw(screen);
    for (bool redraw = false; !redraw;) {
      door::DisplayText({.text = "({Y{)our Stats, ({T{)heir Stats",
                         .row = 20,
                         .column = 3,
                         .foreground = Colour::White,
                         .markup = true});
      door::ClearField({.row = 21, .column = 3, .width = 75});
      std::string key = prompts::menuKey(screen.menuPrompt, 21, 3);
      if (key == "Y") {
        LookUpSide(screen, stats::Side::Left);
      } else if (key == "T") {
        LookUpSide(screen, stats::Side::Right);
      } else if (key == "V") {
        report::ViewReport(screen.report);
        frame::RepairFrame();
        redraw = true;
      } else if (key == "K") {
        report::KillReport(screen.report, kKillWidth);
        redraw = true;
      } else if (key == "L") {
        door::ClearScreen();
        screen.fullList();
        frame::TitleRow();
        frame::SectionRow();
        frame::FrameLines();
        redraw = true;
      } else if (key == "X") {
        door::ClearWorkArea();
        return;
      }
    }
  }
}

}  // namespace

void PlanetScreen() { RunComparison(kPlanets); }

void PlayerScreen() { RunComparison(kPlayers); }

}  // namespace screens
