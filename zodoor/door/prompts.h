// The two prompt forms of the door screens: a menu key and a typed entry, both on GetInput.
#pragma once

#include <string>
#include <string_view>

#include "zodoor/console/colour.h"

namespace prompts {

// Every door prompt gives up after this many seconds and answers "-1".
constexpr long kTimeoutSeconds = 240;

// One key, not echoed, the prompt in colour on black at (row, column); the answer without blanks
// at both ends and capitalised.
std::string menuKey(std::string_view prompt, int row, int column,
                    console::Colour colour = console::Colour::White);
// The same for a drop-down menu, where the Escape key alone also answers, as
// console::kEscapeAnswer.
std::string dropDownKey(std::string_view prompt, int row, int column);
// A typed line of up to maxLength characters, echoed in white, ended by Enter; the answer as
// typed.
std::string typed(int maxLength, std::string_view prompt, int row, int column,
                  console::Colour colour = console::Colour::White);

// An answer with blanks removed at both ends and a..z capitalised, as keys are compared.
std::string folded(std::string_view answer);

}  // namespace prompts
