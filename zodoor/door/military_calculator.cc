// The military calculator: both sides' forces, strengths, carriers and commanders, report offer.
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
#include "zodoor/gamefiles/forces.h"

namespace military {

using door::Colour;

namespace {

// Answers of the caller's side stand at this column, the opponent's at kTheirColumn.
constexpr int kYourColumn = 26;
constexpr int kTheirColumn = 62;

// One row of questions: a unit count of both sides.
struct UnitRow {
  int row;
  std::string_view label;
  int yourLabelColumn, theirLabelColumn;
  std::string_view yourQuestion, theirQuestion;
};

constexpr UnitRow kUnits[] = {
    {5, "Troopers:", 16, 52, "How many Troopers do you have? ", "How many Troopers do they have? "},
    {8, "Jets:", 20, 56, "How many Jets do you have? ", "How many Jets do they have? "},
    {11, "Missle Bases:", 12, 48, "How many Missle Bases do you have? ",
     "How many Missle Bases do they have? "},
    {14, "Tanks:", 19, 55, "How many Tanks do you have? ", "How many Tanks do they have? "},
};

void Write(std::string_view text, Colour colour, int row, int column) {
  door::DisplayText({.text = text, .row = row, .column = column, .foreground = colour});
}

// One question on row 21; the typed text is written unchanged at the answer column of row.
std::string Ask(std::string_view question, int row, int column) {
  std::string answer = prompts::typed(12, question, 21, 3);
  Write(answer, Colour::White, row, column);
  door::ClearField({.row = 21, .column = 3, .width = 70});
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

// The side's count that each row of kUnits asks for.
constexpr std::string report::MilitarySide::*kCounts[] = {
    &report::MilitarySide::troopers, &report::MilitarySide::jets,
    &report::MilitarySide::missileBases, &report::MilitarySide::tanks};

}  // namespace

void MilitaryCalculator() {
  door::ClearField({.row = 21, .column = 3, .width = 70});
  report::MilitaryFigures figures;
  report::MilitarySide& yours = figures.yours;
  report::MilitarySide& theirs = figures.theirs;
  for (int i = 0; i < 4; ++i) {
    const UnitRow& unit = kUnits[i];
    Write(unit.label, Colour::Green, unit.row, unit.yourLabelColumn);
    std::string& your = yours.*kCounts[i];
    your = Ask(unit.yourQuestion, unit.row, kYourColumn);
    Write(unit.label, Colour::LightRed, unit.row, unit.theirLabelColumn);
    theirs.*kCounts[i] = Ask(unit.theirQuestion, unit.row, kTheirColumn);
    text::PadField(your, 32, 12, 2);
  }

  // Strengths come from the typed texts; padding keeps their numbers.
  Strengths your = StrengthsOf(yours);
  Strengths their = StrengthsOf(theirs);
  Write("Attack Strength:", Colour::LightCyan, 16, 9);
  Write(your.attack, Colour::White, 16, kYourColumn);
  Write("Attack Strength:", Colour::Cyan, 16, 45);
  Write(their.attack, Colour::White, 16, kTheirColumn);
  Write("Defense Strength:", Colour::LightCyan, 17, 8);
  Write(your.defense, Colour::White, 17, kYourColumn);
  Write("Defense Strength:", Colour::Cyan, 17, 44);
  Write(their.defense, Colour::White, 17, kTheirColumn);
  yours.attackStrength = your.attack;
  yours.defenseStrength = your.defense;
  text::PadField(yours.attackStrength, 32, 13, 2);
  text::PadField(yours.defenseStrength, 32, 13, 2);
  theirs.attackStrength = their.attack;
  theirs.defenseStrength = their.defense;

  figures.carriersRequired = DecimalText(text::numericPrefix(yours.jets) / 100);
  figures.commandersRequired = DecimalText(text::numericPrefix(yours.troopers) / 50);
  Write("Carriers Needed:", Colour::LightGrey, 18, 9);
  Write(figures.carriersRequired, Colour::White, 18, kYourColumn);
  Write("Commanders Needed:", Colour::LightGrey, 19, 7);
  Write(figures.commandersRequired, Colour::White, 19, kYourColumn);

  if (prompts::menuKey("%{Add to Report?{ (y/N)", 21, 30) == "Y" &&
      !report::appendMilitaryBlock(figures)) {
    fatal::failErrno(errno);
  }
}

}  // namespace military
