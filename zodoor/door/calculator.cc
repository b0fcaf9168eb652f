// The pocket calculator: a keypad picture with a display field, numbers and operations typed
// on row 14, chained left to right.
#include "zodoor/door/calculator.h"

#include "zodoor/base/text.h"
#include "zodoor/console/display.h"
#include "zodoor/console/draw_box.h"
#include "zodoor/console/draw_line.h"
#include "zodoor/console/input.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/prompts.h"

namespace calc {

namespace {

// Forgets everything, as the C key does.
void clearAll(Machine& m, std::vector<Effect>& out) {
  out.push_back({Effect::ClearDisplay});
  out.push_back({Effect::ClearPrompt});
  m.first = m.second = m.result = 0;
}

// The pending operation applied to first and second; unknown keys add.
double compute(const std::string& op, double first, double second) {
  if (op == "-") return first - second;
  if (op == "/") return first / second;
  if (op == "*") return first * second;
  return first + second;
}

// The answer to a first-number prompt.
void firstNumber(Machine& m, const std::string& key, std::string_view typed,
                 std::vector<Effect>& out) {
  if (key == "C") {
    clearAll(m, out);
    return;
  }
  if (key == "X") {
    out.push_back({Effect::Leave});
    return;
  }
  m.first = text::numericPrefix(typed);
  out.push_back({Effect::Show, m.first});
  out.push_back({Effect::ClearPrompt});
  m.ask = Ask::Operation;
}

// The answer to an operation prompt; a result other than 0 is shown first.
void operation(Machine& m, const std::string& key, std::vector<Effect>& out) {
  if (m.result != 0) out.push_back({Effect::Show, m.result});
  if (key == "=") {
    out.push_back({Effect::ClearDisplay});
    out.push_back({Effect::ClearPrompt});
    out.push_back({Effect::Show, m.result});
    m.first = m.result;
  } else if (key == "C") {
    clearAll(m, out);
    m.ask = Ask::FirstNumber;
  } else if (key == "X") {
    out.push_back({Effect::Leave});
  } else {
    m.pending = key;
    out.push_back({Effect::ClearPrompt});
    m.ask = Ask::SecondNumber;
  }
}

// The answer to the number prompt after an operation; 0 is refused for every operation.
void secondNumber(Machine& m, const std::string& key, std::string_view typed,
                  std::vector<Effect>& out) {
  if (key == "C") {
    clearAll(m, out);
    m.ask = Ask::FirstNumber;
    return;
  }
  if (key == "X") {
    out.push_back({Effect::Leave});
    return;
  }
  double number = text::numericPrefix(typed);
  if (number == 0) {
    out.push_back({Effect::ShowError});
    out.push_back({Effect::ClearDisplay});
    out.push_back({Effect::ClearPrompt});
    m.ask = Ask::FirstNumber;
    return;
  }
  out.push_back({Effect::ClearDisplay});
  m.second = number;
  out.push_back({Effect::Show, m.second});
  m.result = compute(m.pending, m.first, m.second);
  m.first = m.result;
  m.ask = Ask::Operation;
}

}  // namespace

std::vector<Effect> answer(Machine& m, std::string_view typed) {
  std::vector<Effect> out;
  const std::string key = text::upper(text::trim(typed));
  switch (m.ask) {
    case Ask::FirstNumber: firstNumber(m, key, typed, out); break;
    case Ask::Operation: operation(m, key, out); break;
    case Ask::SecondNumber: secondNumber(m, key, typed, out); break;
  }
  return out;
}

using console::Border;
using console::Colour;

namespace {

constexpr int kDisplayRow = 6;
constexpr int kDisplayCol = 33;
constexpr int kPromptRow = 14;

// The keypad picture, drawn once on entry.
void drawPicture() {
  console::DrawBox({.top = 5,
                    .left = 32,
                    .bottom = 13,
                    .right = 47,
                    .border = Border::Single,
                    .foreground = Colour::White,
                    .background = Colour::Cyan,
                    .fillForeground = Colour::White,
                    .fillBackground = Colour::Cyan});
  console::DrawBox({.top = kDisplayRow,
                    .left = 33,
                    .bottom = kDisplayRow,
                    .right = 46,
                    .border = Border::None,
                    .foreground = Colour::White,
                    .background = Colour::LightGrey,
                    .fillForeground = Colour::White,
                    .fillBackground = Colour::LightGrey});
  console::DisplayText({.text = "0",
                        .row = kDisplayRow,
                        .column = 34,
                        .foreground = Colour::Black,
                        .background = Colour::LightGrey,
                        .markup = true});
  console::DisplayText({.text = "({C{)lear All",
                        .row = 7,
                        .column = 34,
                        .foreground = Colour::White,
                        .background = Colour::Cyan,
                        .markup = true});
  static constexpr const char* kKeyRows[] = {"7   8   9   +", "4   5   6   -", "1   2   3   *",
                                             "0   .   =   /"};
  int row = 8;
  for (const char* keys : kKeyRows) {
    console::DisplayText({.text = keys,
                          .row = row++,
                          .column = 33,
                          .foreground = Colour::Black,
                          .background = Colour::Cyan,
                          .markup = true});
  }
  console::DisplayText({.text = "E({x{)it",
                        .row = 12,
                        .column = 37,
                        .foreground = Colour::White,
                        .background = Colour::Cyan,
                        .markup = true});
}

// A long number runs past the display field over the box's right edge; this puts it back.
void redrawRightEdge() {
  console::DrawLine({.row = kDisplayRow,
                     .column = 47,
                     .length = 1,
                     .direction = console::Direction::Vertical,
                     .foreground = Colour::White,
                     .background = Colour::Cyan});
}

// A text in the display field, black on grey, from its first column.
void showInDisplay(std::string_view text) {
  console::DisplayText({.text = text,
                        .row = kDisplayRow,
                        .column = kDisplayCol,
                        .foreground = Colour::Black,
                        .background = Colour::LightGrey,
                        .markup = true});
}

// Asks what the machine waits for; the answer as typed.
std::string ask(Ask what) {
  if (what == Ask::Operation)
    return prompts::keyAsTyped("Enter Operation (+,-,/,*,=): ", kPromptRow, 27, Colour::White);
  return prompts::typed(9, "Enter Number: ", kPromptRow, 33);
}

// Carries one effect out on the screen; false when the caller leaves.
bool apply(const Effect& effect) {
  switch (effect.kind) {
    case Effect::Show:
      showInDisplay(text::numberText(effect.value));
      break;
    case Effect::ShowError:
      showInDisplay("   -Error-");
      console::Delay(2);
      break;
    case Effect::ClearDisplay:
      console::ClearField({.row = kDisplayRow,
                           .column = kDisplayCol,
                           .width = 14,
                           .background = Colour::LightGrey});
      break;
    case Effect::ClearPrompt:
      console::ClearField(
          {.row = kPromptRow, .column = 2, .width = 70, .background = Colour::Black});
      break;
    case Effect::Leave:
      return false;
  }
  return true;
}

}  // namespace

std::string Calculator() {
  drawPicture();
  Machine machine;
  for (;;) {
    redrawRightEdge();
    const std::string typed = ask(machine.ask);
    for (const Effect& effect : answer(machine, typed)) {
      if (!apply(effect)) {
        console::ClearWorkArea();
        return typed;
      }
    }
  }
}

}  // namespace calc
