// Menu keys and typed entries through the door console's GetInput.
#include "zodoor/door/prompts.h"

#include "zodoor/base/text.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"

namespace prompts {

using door::Colour;

std::string folded(std::string_view answer) { return text::upper(text::trim(answer)); }

std::string menuKey(std::string_view prompt, int row, int column, Colour colour) {
  door::GetInput({.text = prompt,
                  .row = row,
                  .column = column,
                  .foreground = colour,
                  .maxLength = 1,
                  .timeoutSeconds = kTimeoutSeconds,
                  .hotKey = true});
  return folded(door::state().LastInput);
}

std::string typed(int maxLength, std::string_view prompt, int row, int column, Colour colour) {
  door::GetInput({.text = prompt,
                  .row = row,
                  .column = column,
                  .foreground = colour,
                  .maxLength = maxLength,
                  .timeoutSeconds = kTimeoutSeconds,
                  .echo = true});
  return door::state().LastInput;
}

}  // namespace prompts
