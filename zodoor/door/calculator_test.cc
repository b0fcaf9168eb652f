// The calculator's state machine: what the display does after each answer.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "zodoor/base/text.h"
#include "zodoor/door/calculator.h"

namespace {

// Effects as a short text: "show 8", "error", "clear", "prompt", "leave", joined by "; ".
std::string describe(const std::vector<calc::Effect>& effects) {
  std::string out;
  for (const calc::Effect& e : effects) {
    if (!out.empty()) out += "; ";
    switch (e.kind) {
      case calc::Effect::Show: out += "show" + text::numberText(e.value); break;
      case calc::Effect::ShowError: out += "error"; break;
      case calc::Effect::ClearDisplay: out += "clear"; break;
      case calc::Effect::ClearPrompt: out += "prompt"; break;
      case calc::Effect::Leave: out += "leave"; break;
    }
  }
  return out;
}

struct Step {
  const char* typed;
  const char* effects;
  calc::Ask next;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

using calc::Ask;

const Case kCases[] = {
    {"add then equals shows each figure",
     {{"5", "show 5; prompt", Ask::Operation},
      {"+", "prompt", Ask::SecondNumber},
      {"3", "clear; show 3", Ask::Operation},
      {"=", "show 8; clear; prompt; show 8", Ask::Operation}}},
    {"chains left to right without precedence",
     {{"5", "show 5; prompt", Ask::Operation},
      {"+", "prompt", Ask::SecondNumber},
      {"3", "clear; show 3", Ask::Operation},
      {"*", "show 8; prompt", Ask::SecondNumber},
      {"2", "clear; show 2", Ask::Operation},
      {"=", "show 16; clear; prompt; show 16", Ask::Operation}}},
    {"a result of 0 is not shown at the operation prompt",
     {{"7", "show 7; prompt", Ask::Operation},
      {"-", "prompt", Ask::SecondNumber},
      {"7", "clear; show 7", Ask::Operation},
      {"=", "clear; prompt; show 0", Ask::Operation}}},
    {"a second number of 0 is refused and the first number is asked again",
     {{"6", "show 6; prompt", Ask::Operation},
      {"/", "prompt", Ask::SecondNumber},
      {"0", "error; clear; prompt", Ask::FirstNumber},
      {"4", "show 4; prompt", Ask::Operation}}},
    {"a second number that is not a number is refused like 0",
     {{"6", "show 6; prompt", Ask::Operation},
      {"*", "prompt", Ask::SecondNumber},
      {"abc", "error; clear; prompt", Ask::FirstNumber}}},
    {"an unknown operation key adds",
     {{"6", "show 6; prompt", Ask::Operation},
      {"%", "prompt", Ask::SecondNumber},
      {"2", "clear; show 2", Ask::Operation},
      {"=", "show 8; clear; prompt; show 8", Ask::Operation}}},
    {"Enter alone at the operation prompt adds too",
     {{"6", "show 6; prompt", Ask::Operation},
      {"", "prompt", Ask::SecondNumber},
      {"2", "clear; show 2", Ask::Operation}}},
    {"C at the second-number prompt clears everything",
     {{"6", "show 6; prompt", Ask::Operation},
      {"+", "prompt", Ask::SecondNumber},
      {"2", "clear; show 2", Ask::Operation},
      {"+", "show 8; prompt", Ask::SecondNumber},
      {"c", "clear; prompt", Ask::FirstNumber},
      {"1", "show 1; prompt", Ask::Operation},
      {"=", "clear; prompt; show 0", Ask::Operation}}},
    {"C at the operation prompt clears everything",
     {{"9", "show 9; prompt", Ask::Operation},
      {"C", "clear; prompt", Ask::FirstNumber}}},
    {"C at the first-number prompt stays there",
     {{" c ", "clear; prompt", Ask::FirstNumber}}},
    {"the first number is the numeric prefix of the answer",
     {{"  2.5kg", "show 2.5; prompt", Ask::Operation},
      {"*", "prompt", Ask::SecondNumber},
      {"-4", "clear; show-4", Ask::Operation},
      {"=", "show-10; clear; prompt; show-10", Ask::Operation}}},
    {"text that is not a number is 0 as a first number",
     {{"abc", "show 0; prompt", Ask::Operation}}},
    {"equals before any operation shows the result 0 and makes it the first number",
     {{"5", "show 5; prompt", Ask::Operation},
      {"=", "clear; prompt; show 0", Ask::Operation},
      {"+", "prompt", Ask::SecondNumber},
      {"2", "clear; show 2", Ask::Operation},
      {"=", "show 2; clear; prompt; show 2", Ask::Operation}}},
    {"x leaves at the first-number prompt", {{"x", "leave", Ask::FirstNumber}}},
    {"x leaves at the operation prompt, after the result is shown",
     {{"2", "show 2; prompt", Ask::Operation},
      {"+", "prompt", Ask::SecondNumber},
      {"2", "clear; show 2", Ask::Operation},
      {"x", "show 4; leave", Ask::Operation}}},
    {"X leaves at the second-number prompt",
     {{"2", "show 2; prompt", Ask::Operation},
      {"+", "prompt", Ask::SecondNumber},
      {" X", "leave", Ask::SecondNumber}}},
};

TEST(CalculatorMachine, Sequences) {
  for (const Case& c : kCases) {
    calc::Machine m;
    int n = 0;
    for (const Step& step : c.steps) {
      ++n;
      EXPECT_EQ(describe(calc::answer(m, step.typed)), step.effects)
          << c.name << ", answer " << n << " \"" << step.typed << "\"";
      EXPECT_EQ(m.ask, step.next) << c.name << ", answer " << n;
    }
  }
}

TEST(CalculatorMachine, RefusedSecondNumberKeepsTheValues) {
  calc::Machine m;
  for (const char* typed : {"6", "+", "2", "/", "0"}) calc::answer(m, typed);
  EXPECT_EQ(m.first, 8);
  EXPECT_EQ(m.second, 2);
  EXPECT_EQ(m.result, 8);
  EXPECT_EQ(m.ask, Ask::FirstNumber);
}

TEST(CalculatorMachine, LongQuotientKeepsItsDigits) {
  calc::Machine m;
  for (const char* typed : {"1", "/", "3"}) calc::answer(m, typed);
  EXPECT_EQ(m.result, 1.0 / 3.0);
}

}  // namespace
