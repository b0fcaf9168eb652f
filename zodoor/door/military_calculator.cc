// The military screen's headings and calculator: both sides' forces, strengths, carriers and
// commanders, and the report offer, from the screen's layout tables.
#include "zodoor/door/military_calculator.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include "zodoor/base/fatal.h"
#include "zodoor/base/text.h"
#include "zodoor/console/display.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_files.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/gamefiles/forces.h"

namespace military {

using console::Colour;

namespace {

// The military screen's layout, row by row. Rows 3 to 19 hold each side's heading, its four
// unit counts (the label, then the typed count at the side's value column) and its strengths,
// and what the caller's side needs.
struct SideLayout {
  int headingColumn;
  Colour headingColour;
  std::string_view heading;
  int valueColumn;
  Colour unitColour, strengthColour;
};
constexpr SideLayout kYours{28, Colour::LightGreen, "(Your Stats)",
                            26, Colour::Green,      Colour::LightCyan};
constexpr SideLayout kTheirs{63, Colour::Red, "(Their Stats)", 62, Colour::LightRed, Colour::Cyan};
constexpr int kHeadingRow = 3;

// One row of questions: a unit count of both sides, in the report's order.
struct UnitRow {
  int row;
  std::string_view label;
  int yourLabelColumn, theirLabelColumn;
  std::string_view yourQuestion, theirQuestion;
  std::string report::MilitarySide::*count;
};
constexpr UnitRow kUnits[] = {
    {5, "Troopers:", 16, 52, "How many Troopers do you have? ", "How many Troopers do they have? ",
     &report::MilitarySide::troopers},
    {8, "Jets:", 20, 56, "How many Jets do you have? ", "How many Jets do they have? ",
     &report::MilitarySide::jets},
    {11, "Missle Bases:", 12, 48, "How many Missle Bases do you have? ",
     "How many Missle Bases do they have? ", &report::MilitarySide::missileBases},
    {14, "Tanks:", 19, 55, "How many Tanks do you have? ", "How many Tanks do they have? ",
     &report::MilitarySide::tanks},
};

// The strengths of both sides.
struct StrengthRow {
  int row;
  std::string_view label;
  int yourLabelColumn, theirLabelColumn;
  std::string report::MilitarySide::*strength;
};
constexpr StrengthRow kStrengths[] = {
    {16, "Attack Strength:", 9, 45, &report::MilitarySide::attackStrength},
    {17, "Defense Strength:", 8, 44, &report::MilitarySide::defenseStrength},
};

// What the caller's side needs, in light grey.
struct NeedRow {
  int row;
  std::string_view label;
  int labelColumn;
  std::string report::MilitaryFigures::*need;
};
constexpr NeedRow kNeeds[] = {
    {18, "Carriers Needed:", 9, &report::MilitaryFigures::carriersRequired},
    {19, "Commanders Needed:", 7, &report::MilitaryFigures::commandersRequired},
};

void Write(std::string_view text, Colour colour, int row, int column) {
  console::DisplayText({.text = text, .row = row, .column = column, .foreground = colour});
}

// One question on row 21; the typed text is written unchanged at the answer column of row.
std::string Ask(std::string_view question, int row, int column) {
  std::string answer = prompts::typed(12, question, 21, 3);
  Write(answer, Colour::White, row, column);
  console::ClearField({.row = 21, .column = 3, .width = 70});
  return answer;
}

// A strength as a whole number, halves to even, without a leading blank.
std::string WholeText(double value) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", std::nearbyint(value) + 0.0);
  return digits;
}

// A requirement as a plain decimal without a leading blank.
std::string DecimalText(double value) { return text::trim(text::numberText(value)); }

struct Strengths {
  std::string attack, defense;
};

Strengths StrengthsOf(const report::MilitarySide& side) {
  const forces::Forces counts{.troopers = text::numericPrefix(side.troopers),
                              .jets = text::numericPrefix(side.jets),
                              .missileBases = text::numericPrefix(side.missileBases),
                              .tanks = text::numericPrefix(side.tanks)};
  return {WholeText(forces::attackStrength(counts)), WholeText(forces::defenseStrength(counts))};
}

}  // namespace

void Headings() {
  screens::ScreenTitle();
  screens::SectionBar("            Military Statistics            ");
  for (const SideLayout& side : {kYours, kTheirs})
    Write(side.heading, side.headingColour, kHeadingRow, side.headingColumn);
}

void MilitaryCalculator() {
  console::ClearField({.row = 21, .column = 3, .width = 70});
  report::MilitaryFigures figures;
  report::MilitarySide& yours = figures.yours;
  report::MilitarySide& theirs = figures.theirs;
  for (const UnitRow& unit : kUnits) {
    Write(unit.label, kYours.unitColour, unit.row, unit.yourLabelColumn);
    yours.*unit.count = Ask(unit.yourQuestion, unit.row, kYours.valueColumn);
    Write(unit.label, kTheirs.unitColour, unit.row, unit.theirLabelColumn);
    theirs.*unit.count = Ask(unit.theirQuestion, unit.row, kTheirs.valueColumn);
    text::PadField(yours.*unit.count, 32, 12, 2);
  }

  // Strengths come from the typed texts; padding keeps their numbers.
  const Strengths your = StrengthsOf(yours);
  const Strengths their = StrengthsOf(theirs);
  yours.attackStrength = your.attack;
  yours.defenseStrength = your.defense;
  theirs.attackStrength = their.attack;
  theirs.defenseStrength = their.defense;
  for (const StrengthRow& strength : kStrengths) {
    Write(strength.label, kYours.strengthColour, strength.row, strength.yourLabelColumn);
    Write(yours.*strength.strength, Colour::White, strength.row, kYours.valueColumn);
    Write(strength.label, kTheirs.strengthColour, strength.row, strength.theirLabelColumn);
    Write(theirs.*strength.strength, Colour::White, strength.row, kTheirs.valueColumn);
  }
  text::PadField(yours.attackStrength, 32, 13, 2);
  text::PadField(yours.defenseStrength, 32, 13, 2);

  figures.carriersRequired = DecimalText(text::numericPrefix(yours.jets) / 100);
  figures.commandersRequired = DecimalText(text::numericPrefix(yours.troopers) / 50);
  for (const NeedRow& need : kNeeds) {
    Write(need.label, Colour::LightGrey, need.row, need.labelColumn);
    Write(figures.*need.need, Colour::White, need.row, kYours.valueColumn);
  }

  if (prompts::menuKey("%{Add to Report?{ (y/N)", 21, 30) == "Y" &&
      !report::appendMilitaryBlock(figures)) {
    fatal::failErrno(errno);
  }
}

}  // namespace military
