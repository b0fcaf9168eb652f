// The planet and player comparison screens: labels, leader panel, look-ups, report view and kill.
#include "zodoor/door/screen_comparison.h"

#include <span>
#include <string>

#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/console/key_decoder.h"
#include "zodoor/door/menu_keys.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_view.h"
#include "zodoor/door/screen_comparison_layout.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_standings.h"
#include "zodoor/door/stats_lookup.h"

namespace screens {

using console::Colour;

namespace {

using menus::Next;
using menus::ScreenKey;

// The screen's keys and prompts beside its layout.
struct Comparison {
  const screens::Layout& layout;
  std::span<const ScreenKey<Comparison>> keys;  // before the report keys in the prompt
  report::ReportKeys report;
  std::string_view leftPrompt, rightPrompt;
  void (*fullList)();
  void (*lookUp)(std::string_view name, screens::Side side);
};

void LookUpSide(const Comparison& screen, screens::Side side);

// Y and T: one side's look-up, then the prompt again.
template <screens::Side side>
Next lookUp(const Comparison& screen) {
  LookUpSide(screen, side);
  return Next::AskAgain;
}

// The look-up keys, offered on row 20.
constexpr ScreenKey<Comparison> kSideKeys[] = {
    {.key = 'Y', .prompt = {"", "our Stats"}, .action = lookUp<screens::Side::Left>},
    {.key = 'T', .prompt = {"", "heir Stats"}, .action = lookUp<screens::Side::Right>},
};

// L: the screen's full name list on a cleared screen, then the frame again.
Next listAll(const Comparison& screen) {
  console::ClearScreen();
  screen.fullList();
  screens::TitleRow();
  screens::SectionRow();
  screens::FrameLines();
  return Next::Redraw;
}
constexpr ScreenKey<Comparison> kPlanetKeys[] = {
    {.key = 'L', .prompt = {"", "ist Planets"}, .action = listAll}};
constexpr ScreenKey<Comparison> kPlayerKeys[] = {
    {.key = 'L', .prompt = {"", "ist Players"}, .action = listAll}};

// Columns of rows 20 and 21 erased before the kill prompt; the screen is drawn again after it,
// whatever the answer.
constexpr int kKillWidth = 70;

const Comparison kPlanets{
    .layout = screens::kPlanetLayout,
    .keys = kPlanetKeys,
    .report = {.kind = report::Kind::Planet, .killWidth = kKillWidth, .redrawWhenKept = true},
    .leftPrompt = "Enter Your Planet(BBS) Name: ",
    .rightPrompt = "Enter Their Planet(BBS) Name: ",
    .fullList = screens::ListPlanetNames,
    .lookUp = stats::PlanetStats,
};

const Comparison kPlayers{
    .layout = screens::kPlayerLayout,
    .keys = kPlayerKeys,
    .report = {.kind = report::Kind::Player, .killWidth = kKillWidth, .redrawWhenKept = true},
    .leftPrompt = "Enter Your Empire Name: ",
    .rightPrompt = "Enter Their Empire Name: ",
    .fullList = screens::ListEmpireNames,
    .lookUp = stats::PlayerStats,
};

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
  const std::span<const ScreenKey<Comparison>> reportKeys = report::kReportKeys<Comparison>;
  std::string sideKeys;
  menus::addPromptParts(sideKeys, std::span<const ScreenKey<Comparison>>(kSideKeys));
  const std::string prompt = menus::screenPrompt<Comparison>({screen.keys, reportKeys});
  for (;;) {
    FullDraw(screen.layout);
    // The leader panel read only the head of each list; the look-ups read them whole, which
    // is done while the caller looks at the screen.
    console::DoWhileShown([layout = &screen.layout] { stats::readLists(*layout); });
    Next next = Next::AskAgain;
    while (next == Next::AskAgain) {
      next = menus::AskScreenKey<Comparison>(screen, {.row21 = prompt, .row20 = sideKeys},
                                             {kSideKeys, screen.keys, reportKeys});
    }
    if (next == Next::Leave) return;
  }
}

}  // namespace

void PlanetScreen() { RunComparison(kPlanets); }

void PlayerScreen() { RunComparison(kPlayers); }

}  // namespace screens
