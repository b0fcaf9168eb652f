// The planet and player comparison screens as tables: where each heading, label and figure
// stands and in which colour, and the orders in which the figures are read, led and reported.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "zodoor/console/colour.h"
#include "zodoor/gamefiles/scorelist.h"

namespace screens {

// The caller's own side on the left, the opponent's on the right.
enum class Side { Left, Right };

// A side's rows start at row 4 with the name found; the figures and an empire's planet follow.
inline constexpr int kSideTop = 4;
// A side's rows are this wide; longer texts are cut to stay inside them.
inline constexpr int kSideWidth = 27;

struct SideColumns {
  int left;         // where its rows start
  int centre;       // names and figures are centred on it
  int markStart;    // the not-found mark
  int promptStart;  // the report offer on row 12
  int eraseStart;   // where the offer is blanked, 22 columns
};
inline constexpr SideColumns kLeftSide{2, 16, 4, 6, 5};
inline constexpr SideColumns kRightSide{52, 66, 53, 56, 55};

// A fixed text of the screen.
struct Label {
  int row, column;
  console::Colour colour;
  std::string_view text;
};

// One figure: a score list of the game. Its label stands between the sides on its row, its
// figure on both sides of that row, its leader on the leader panel's row, all in its colour.
// The report block has a line of it too: the label with a colon, the figure, in its colour.
struct Figure {
  std::string_view list;
  Label label;
  int leaderRow;
  // Ranks: the look-up reads the lists from the lowest readOrder up (the first one that holds
  // the name gives the name's spelling and an empire's planet); the leader panel fills its rows
  // from the lowest leaderOrder up. They go in tens, so that a new figure can take a rank
  // between two others without renumbering them; equal ranks keep the table's order.
  int readOrder, leaderOrder;
};

// The figures in the order that order (&Figure::readOrder or &Figure::leaderOrder) gives them.
std::vector<const Figure*> inOrder(std::span<const Figure> figures, int Figure::*order);

// The leader panel: each figure's label filled with dots to kLeaderLabelWidth, then the
// leader's value and name.
inline constexpr int kLeaderLabelColumn = 12, kLeaderLabelWidth = 22;
inline constexpr int kLeaderValueColumn = 36, kLeaderNameColumn = 48;

struct Layout {
  std::string_view sectionTitle;
  Label yours, theirs;
  Label name;                       // the name found goes on its row, in its colour
  const Label* planet;              // an empire's planet likewise; nullptr for planets
  Label leaders;                    // the leader panel's heading
  std::span<const Figure> figures;  // top to bottom, as the report block lists them too
  // The report is offered after a look-up only when this list of the game exists.
  std::string_view reportNeeds;
};

// The last row of a side: the lowest figure's, or an empire's planet's when it is lower.
int sideBottom(const Layout& screen);

using console::Colour;

// Each row: the list, its label (row, column, colour, text), its leader row, its read and leader
// ranks.
inline constexpr Figure kPlanetFigures[] = {
    {scorelist::kBbsReg, {5, 35, Colour::Green, "Total Regions"}, 14, 20, 60},
    {scorelist::kBbsWorth, {6, 34, Colour::Cyan, "Total Net Worth"}, 15, 30, 40},
    {scorelist::kBbsScore, {7, 36, Colour::Magenta, "Total Score"}, 16, 10, 50},
    {scorelist::kWorthPly, {8, 32, Colour::LightGrey, "Net Worth Per Player"}, 17, 50, 10},
    {scorelist::kScorePly, {9, 34, Colour::Red, "Score Per Player"}, 18, 60, 20},
    {scorelist::kRegPlay, {10, 33, Colour::LightMagenta, "Regions Per Player"}, 19, 40, 30},
};

inline constexpr Layout kPlanetLayout{
    .sectionTitle = "            Planets(BBS) Statistics            ",
    .yours = {3, 10, Colour::LightGreen, "(Your Planet)"},
    .theirs = {3, 59, Colour::Red, "(Their Planet)"},
    .name = {4, 36, Colour::Yellow, "Planet Name"},
    .planet = nullptr,
    .leaders = {12, 36, Colour::White, "Top Planets"},
    .figures = kPlanetFigures,
    .reportNeeds = scorelist::kScorePly,
};

// As the planet figures.
inline constexpr Figure kPlayerFigures[] = {
    {scorelist::kPlyReg, {5, 35, Colour::Green, "Regions Owned"}, 14, 20, 50},
    {scorelist::kWorthReg, {6, 32, Colour::Cyan, "Net Worth Per Region"}, 15, 50, 10},
    {scorelist::kScoreReg, {7, 34, Colour::Magenta, "Score Per Region"}, 16, 40, 20},
    {scorelist::kPlyWorth, {8, 37, Colour::LightGrey, "Net Worth"}, 17, 30, 30},
    {scorelist::kPlyScore, {9, 39, Colour::Red, "Score"}, 18, 10, 40},
};

inline constexpr Label kEmpirePlanet{10, 36, Colour::LightMagenta, "Planet(BBS)"};

inline constexpr Layout kPlayerLayout{
    .sectionTitle = "           Player Statistics            ",
    .yours = {3, 8, Colour::LightGreen, "(Your Standings)"},
    .theirs = {3, 57, Colour::Red, "(Their Standings)"},
    .name = {4, 36, Colour::Yellow, "Empire Name"},
    .planet = &kEmpirePlanet,
    .leaders = {12, 36, Colour::White, "Top Players"},
    .figures = kPlayerFigures,
    .reportNeeds = scorelist::kWorthReg,
};

}  // namespace screens
