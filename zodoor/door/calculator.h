// The pocket calculator of the calculations menu: its state machine and its screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calc {

// What the calculator asks the caller for next.
enum class Ask { FirstNumber, Operation, SecondNumber };

// The calculator's whole state; all 0 when it opens.
struct Machine {
  double first = 0;     // the left operand, later the running result
  double second = 0;    // the right operand of the current operation
  double result = 0;    // the result of the last operation, 0 before the first one
  std::string pending;  // the operation key waiting for its second number
  Ask ask = Ask::FirstNumber;
};

// One thing the screen does after an answer; an answer gives a list of them, in order.
struct Effect {
  enum Kind {
    Show,          // numberText(value) in the display
    ShowError,     // "   -Error-" in the display for 2 seconds
    ClearDisplay,  // the display field blanked
    ClearPrompt,   // the prompt row blanked
    Leave,         // the caller leaves the calculator
  };
  Kind kind;
  double value = 0;
};

// Feeds the caller's answer to the prompt that m.ask names; m moves on, and the result says
// what the screen shows meanwhile. Operations chain left to right without precedence.
std::vector<Effect> answer(Machine& m, std::string_view typed);

// The calculator screen: draws the keypad picture, runs until the caller answers X, clears
// the work area and returns that answer as typed (an x in either case, blanks kept).
std::string Calculator();

}  // namespace calc
