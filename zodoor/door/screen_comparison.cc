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

using door::Colour;

namespace {

// The screen's keys and prompts beside its layout.
struct Comparison {
  const comparison::Layout& layout;
  std::string_view menuPrompt;
  report::Kind report;
  std::string_view leftPrompt, rightPrompt;
  void (*fullList)();
  void (*lookUp)(std::string_view name, comparison::Side side);
};

const Comparison kPlanets{
    comparison::kPlanets,
    "({L{)ist Planets, ({V{)iew Report, ({K{)ill Report, E({x{)it ",
    report::Kind::Planet,
    "Enter Your Planet(BBS) Name: ",
    "Enter Their Planet(BBS) Name: ",
    standings::ListPlanetNames,
    stats::PlanetStats,
};

const Comparison kPlayers{
    comparison::kPlayers,        "({L{)ist Players, ({V{)iew Report, ({K{)ill Report, E({x{)it ",
    report::Kind::Player,        "Enter Your Empire Name: ",
    "Enter Their Empire Name: ", standings::ListEmpireNames,
    stats::PlayerStats,
};

// Width of rows 20 and 21 erased before the kill prompt.
constexpr int kKillWidth = 70;

void Write(const comparison::Label& label) {
  door::DisplayText(
      {.text = label.text, .row = label.row, .column = label.column, .foreground = label.colour});
}

// The headings and labels, then the leaders.
void FullDraw(const comparison::Layout& screen) {
  frame::ScreenTitle();
  frame::SectionBar(screen.sectionTitle);
  Write(screen.yours);
  Write(screen.theirs);
  Write(screen.name);
  for (const comparison::Figure& figure : screen.figures) Write(figure.label);
  if (screen.planet) Write(*screen.planet);
  Write(screen.leaders);
  for (const comparison::Figure& figure : screen.figures) {
    std::string dotted(figure.label.text);
    dotted.resize(comparison::kLeaderLabelWidth, '.');
    Write({figure.leaderRow, comparison::kLeaderLabelColumn, figure.label.colour, dotted});
  }
  standings::ShowLeaders(screen);
}

// One side's look-up: the name asked on row 21, the column erased, then the look-up.
void LookUpSide(const Comparison& screen, comparison::Side side) {
  door::ClearField({.row = 20, .column = 3, .width = 70});
  door::ClearField({.row = 21, .column = 3, .width = 70});
  const bool left = side == comparison::Side::Left;
  std::string name = prompts::typed(30, left ? screen.leftPrompt : screen.rightPrompt, 21, 3);
  const int from = (left ? comparison::kLeftSide : comparison::kRightSide).left;
  for (int row = comparison::kSideTop; row <= comparison::kSideBottom; ++row)
    door::ClearField({.row = row, .column = from, .width = comparison::kSideWidth});
  door::FlushInput();
  screen.lookUp(name, side);
}

void RunComparison(const Comparison& screen) {
  for (;;) {
    FullDraw(screen.layout);
    for (bool redraw = false; !redraw;) {
      door::DisplayText({.text = "({Y{)our Stats, ({T{)heir Stats",
                         .row = 20,
                         .column = 3,
                         .foreground = Colour::White,
                         .markup = true});
      door::ClearField({.row = 21, .column = 3, .width = 75});
      std::string key = prompts::menuKey(screen.menuPrompt, 21, 3);
      if (key == "Y") {
        LookUpSide(screen, comparison::Side::Left);
      } else if (key == "T") {
        LookUpSide(screen, comparison::Side::Right);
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
