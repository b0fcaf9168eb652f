// Menu keys and typed entries through the door console's GetInput.
#include "zodoor/door/prompts.h"

#include "zodoor/base/text.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"

namespace prompts {

std::string folded(std::string_view answer) { return text::upper(text::trim(answer)); }

std::string menuKey(std::string_view prompt, int row, int column) {
  door::GetInput(1, kTimeoutSeconds, 15, 0, 1, prompt, 15, 0, row, column, 0);
  return folded(door::state().LastInput);
}

std::string typed(int maxLength, std::string_view prompt, int row, int column) {
  door::GetInput(maxLength, kTimeoutSeconds, 15, 0, 0, prompt, 15, 0, row, column, 1);
  return door::state().LastInput;
}

}  // namespace prompts
