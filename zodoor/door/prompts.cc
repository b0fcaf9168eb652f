// Menu keys and typed entries through the door console's GetInput.
#include "zodoor/door/prompts.h"

#include "zodoor/base/text.h"
#include "zodoor/console/input.h"
#include "zodoor/console/key_decoder.h"

namespace prompts {

using console::Colour;

std::string folded(std::string_view answer) { return text::upper(text::trim(answer)); }

namespace {

// The answer's text, or the time-out answer.
std::string textOf(const console::Answer& answer) {
  return answer.timedOut ? std::string(kTimedOutAnswer) : answer.text;
}

// One key as typed, no echo, no Enter; Escape answers only where escape is set.
std::string oneKey(std::string_view prompt, int row, int column, Colour colour, bool escape) {
  return textOf(console::GetInput({.text = prompt,
                                   .row = row,
                                   .column = column,
                                   .foreground = colour,
                                   .maxLength = 1,
                                   .timeoutSeconds = kTimeoutSeconds,
                                   .hotKey = true,
                                   .escape = escape}));
}

}  // namespace

std::string menuKey(std::string_view prompt, int row, int column, Colour colour) {
  return folded(oneKey(prompt, row, column, colour, false));
}

std::string keyAsTyped(std::string_view prompt, int row, int column, Colour colour) {
  return oneKey(prompt, row, column, colour, false);
}

std::string dropDownKey(std::string_view prompt, int row, int column) {
  return folded(oneKey(prompt, row, column, Colour::White, true));
}

bool keyTypedAhead() { return console::KeyWaiting(); }

std::string typedAheadKey(bool escape) {
  // The cursor stays: the prompt that is not drawn leaves no line to move past.
  return folded(textOf(console::readAnswer({.maxLength = 1,
                                            .timeoutSeconds = kTimeoutSeconds,
                                            .hotKey = true,
                                            .escape = escape,
                                            .moveToNextLine = false})));
}

std::string typed(int maxLength, std::string_view prompt, int row, int column, Colour colour) {
  return textOf(console::GetInput({.text = prompt,
                                   .row = row,
                                   .column = column,
                                   .foreground = colour,
                                   .maxLength = maxLength,
                                   .timeoutSeconds = kTimeoutSeconds,
                                   .echo = true}));
}

}  // namespace prompts
