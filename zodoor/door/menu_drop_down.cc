// The drop-down menus' one routine: the box, the prompt, the menu's own keys and the shared ones.
#include "zodoor/door/menu_drop_down.h"

#include <algorithm>
#include <vector>

#include "zodoor/base/text.h"
#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_frame.h"

namespace menus {

namespace {

// Keys every drop-down menu answers after its own. The prompt shows only the leave key, after
// the menu's own keys; another way to leave is one more entry with the same action.
constexpr char kLeaveKey = 'x';
constexpr Entry kSharedKeys[] = {
    {.key = 'H', .action = [](Redraw) { screens::ShowHelp(); }},
    {.key = kLeaveKey, .prompt = {"E", "it"}, .action = [](Redraw) { console::ClearUpperArea(); }},
};

// The menu's keys and then the leave key, as the prompt on row 21 shows them.
std::string promptOf(const DropDown& menu) {
  return promptLine<Entry>({menu.entries, kSharedKeys});
}

}  // namespace

void DropDownBox(const DropDown& menu) {
  const std::vector<std::string> rows = boxRows(menu.entries);
  // Every row is as wide as the box's inside; its two markup characters take no room.
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size()) - 2;
  const int top = 3;
  screens::DropDownBox({.top = top,
                        .left = menu.left,
                        .bottom = top + static_cast<int>(rows.size()) + 1,
                        .right = menu.left + width + 1},
                       rows);
}

std::optional<char> RunDropDown(const DropDown& menu, std::string_view handOverKeys, Redraw frame) {
  DropDownBox(menu);
  const std::string prompt = promptOf(menu);
  // The last answer of an answering entry's screen, taken as the next key without asking.
  std::optional<std::string> answered;
  // The prompt's last answer had no meaning: it is drawn again only once no key is typed ahead.
  bool again = false;
  for (;;) {
    std::string key;
    const bool asked = !answered;
    if (answered) {
      // Not trimmed: an answer such as " x" is no key.
      key = text::upper(*answered);
      answered.reset();
    } else {
      if (again && prompts::keyTypedAhead()) {
        key = prompts::typedAheadKey(true);
      } else {
        console::ClearField({.row = 21, .column = 2, .width = 70});
        key = prompts::dropDownKey(prompt, 21, 3);
      }
      // The Escape key alone is the leave key; arrow keys and other sequences never come here.
      if (key == console::kEscapeAnswer) key = text::upper(std::string(1, kLeaveKey));
    }
    again = false;
    const Entry* entry = keyFor(menu.entries, key);
    if (!entry && key.size() == 1 && handOverKeys.find(key[0]) != std::string_view::npos) {
      console::ClearUpperArea();
      return key[0];
    }
    if (!entry) entry = keyFor(std::span<const Entry>(kSharedKeys), key);
    if (!entry) {
      again = asked;  // no meaning here: ask again
      continue;
    }
    if (entry->answering) {
      answered = entry->answering();
      continue;
    }
    if (entry->action) entry->action(frame);
    switch (entry->then) {
      case Then::Close:
        return std::nullopt;
      case Then::AskAgain: break;
      case Then::HandOver:
        return key[0];
    }
  }
}

}  // namespace menus
