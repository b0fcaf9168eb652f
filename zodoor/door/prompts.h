// The two prompt forms of the door screens: a menu key and a typed entry, both on GetInput.
#pragma once

#include <string>
#include <string_view>

#include "zodoor/console/colour.h"

namespace prompts {

// Every door prompt gives up after this many seconds.
constexpr long kTimeoutSeconds = 240;

// What a door prompt left to time out answers, as if it were typed: it is no key of any menu or
// screen and no yes, a name prompt looks it up (normally finding no one) and a number prompt
// takes it as -1.
constexpr std::string_view kTimedOutAnswer = "-1";

// One key, not echoed, the prompt in colour on black at (row, column); the answer without blanks
// at both ends and capitalised.
std::string menuKey(std::string_view prompt, int row, int column,
                    console::Colour colour = console::Colour::White);
// The same key as typed, for a question where a blank is no answer.
std::string keyAsTyped(std::string_view prompt, int row, int column, console::Colour colour);
// The same for a drop-down menu, where the Escape key alone also answers, as
// console::kEscapeAnswer.
std::string dropDownKey(std::string_view prompt, int row, int column);
// A one-key prompt asked again after an answer without meaning is drawn again only once the
// caller stops typing: while a key is typed ahead it is read as the prompt would read it, as
// menuKey (or dropDownKey when escape) answers, without the prompt. A burst of keys without
// meaning so draws the prompt once, however long it is.
bool keyTypedAhead();
std::string typedAheadKey(bool escape = false);
// A typed line of up to maxLength characters, echoed in white, ended by Enter; the answer as
// typed.
std::string typed(int maxLength, std::string_view prompt, int row, int column,
                  console::Colour colour = console::Colour::White);

// An answer with blanks removed at both ends and a..z capitalised, as keys are compared.
std::string folded(std::string_view answer);

}  // namespace prompts
