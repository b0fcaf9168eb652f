// Menu keys and typed entries through the door console's GetInput.
#include "zodoor/door/prompts.h"

#include "zodoor/base/text.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"

namespace prompts {

using console::Colour;

std::string folded(std::string_view answer) { return text::upper(text::trim(answer)); }

namespace {

// One key, no echo, no Enter; Escape answers only where escape is set.
std::string oneKey(std::string_view prompt, int row, int column, Colour colour, bool escape) {
  console::GetInput({.text = prompt,
                     .row = row,
                     .column = column,
                     .foreground = colour,
                     .maxLength = 1,
                     .timeoutSeconds = kTimeoutSeconds,
                     .hotKey = true,
                     .escape = escape});
  return folded(console::state().LastInput);
}

}  // namespace

std::string menuKey(std::string_view prompt, int row, int column, Colour colour) {
  return oneKey(prompt, row, column, colour, false);
}

std::string dropDownKey(std::string_view prompt, int row, int column) {
  return oneKey(prompt, row, column, Colour::White, true);
}

std::string typed(int maxLength, std::string_view prompt, int row, int column, Colour colour) {
  console::GetInput({.text = prompt,
                     .row = row,
                     .column = column,
                     .foreground = colour,
                     .maxLength = maxLength,
                     .timeoutSeconds = kTimeoutSeconds,
                     .echo = true});
  return console::state().LastInput;
}

}  // namespace prompts
