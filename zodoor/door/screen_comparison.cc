// The planet and player comparison screens: labels, leader panel, look-ups, report view and kill.
#include "zodoor/door/screen_comparison.h"

#include <string>

#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_view.h"
#include "zodoor/door/screen_comparison_layout.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_standings.h"
#include "zodoor/door/stats_lookup.h"

namespace screens {

using console::Colour;

namespace {

// The screen's keys and prompts beside its layout.
struct Comparison {
  const screens::Layout& layout;
  std::string_view menuPrompt;
  report::Kind report;
  std::string_view leftPrompt, rightPrompt;
  void (*fullList)();
  void (*lookUp)(std::string_view name, screens::Side side);
};

const Comparison kPlanets{
    screens::kPlanetLayout,
    "({L{)ist Planets, ({V{)iew Report, ({K{)ill Report, E({x{)it ",
    report::Kind::Planet,
    "Enter Your Planet(BBS) Name: ",
    "Enter Their Planet(BBS) Name: ",
    screens::ListPlanetNames,
    stats::PlanetStats,
};

const Comparison kPlayers{
    screens::kPlayerLayout,      "({L{)ist Players, ({V{)iew Report, ({K{)ill Report, E({x{)it ",
    report::Kind::Player,        "Enter Your Empire Name: ",
    "Enter Their Empire Name: ", screens::ListEmpireNames,
    stats::PlayerStats,
};

// Width of rows 20 and 21 erased before the kill prompt.
constexpr int kKillWidth = 70;

void Write(const screens::Label& label) {
  console::DisplayText(
      {.text = label.text, .row = label.row, .column = label.column, .foreground = label.colour});
}

// The headings and labels, then the leaders.
void FullDraw(const screens::Layout& screen) {
  screens::ScreenTitle();
  screens::SectionBar(screen.sectionTitle);
  Write(screen.yours);
  Write(screen.theirs);
  Write(screen.name);
  for (const screens::Figure& figure : screen.figures) Write(figure.label);
  if (screen.planet) Write(*screen.planet);
  Write(screen.leaders);
  for (const screens::Figure& figure : screen.figures) {
    std::string dotted(figure.label.text);
    dotted.resize(screens::kLeaderLabelWidth, '.');
    Write({figure.leaderRow, screens::kLeaderLabelColumn, figure.label.colour, dotted});
  }
  screens::ShowLeaders(screen);
}

// One side's look-up: the name asked on row 21, the column erased, then the look-up.
void LookUpSide(const Comparison& screen, screens::Side side) {
  console::ClearField({.row = 20, .column = 3, .width = 70});
  console::ClearField({.row = 21, .column = 3, .width = 70});
  const bool left = side == screens::Side::Left;
  std::string name = prompts::typed(30, left ? screen.leftPrompt : screen.rightPrompt, 21, 3);
  const int from = (left ? screens::kLeftSide : screens::kRightSide).left;
  const int bottom = screens::sideBottom(screen.layout);
  for (int row = screens::kSideTop; row <= bottom; ++row)
    console::ClearField({.row = row, .column = from, .width = screens::kSideWidth});
  console::FlushInput();
  screen.lookUp(name, side);
}

void RunComparison(const Comparison& screen) {
  for (;;) {
    FullDraw(screen.layout);
    for (bool redraw = false; !redraw;) {
      console::DisplayText({.text = "({Y{)our Stats, ({T{)heir Stats",
                            .row = 20,
                            .column = 3,
                            .foreground = Colour::White,
                            .markup = true});
      console::ClearField({.row = 21, .column = 3, .width = 75});
      std::string key = prompts::menuKey(screen.menuPrompt, 21, 3);
      if (key == "Y") {
        LookUpSide(screen, screens::Side::Left);
      } else if (key == "T") {
        LookUpSide(screen, screens::Side::Right);
      } else if (key == "V") {
        report::ViewReport(screen.report);
        screens::RepairFrame();
        redraw = true;
      } else if (key == "K") {
        report::KillReport(screen.report, kKillWidth);
        redraw = true;
      } else if (key == "L") {
        console::ClearScreen();
        screen.fullList();
        screens::TitleRow();
        screens::SectionRow();
        screens::FrameLines();
        redraw = true;
      } else if (key == "X") {
        console::ClearWorkArea();
        return;
      }
    }
  }
}

}  // namespace

void PlanetScreen() { RunComparison(kPlanets); }

void PlayerScreen() { RunComparison(kPlayers); }

}  // namespace screens
