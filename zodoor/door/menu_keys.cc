// The key tables' box rows, prompt parts and look-up, and the prompt row's one-key question.
#include "zodoor/door/menu_keys.h"

#include "zodoor/base/text.h"
#include "zodoor/console/display.h"
#include "zodoor/door/prompts.h"

namespace menus {

bool isKey(char key, std::string_view answer) {
  return answer.size() == 1 && text::upper(std::string(1, key)) == answer;
}

std::string boxRow(char key, Words words, size_t width) {
  std::string row = " " + std::string(words.before) + "}" + key + "}" + std::string(words.after);
  // The two markup characters take no room on the screen.
  const size_t shown = row.size() - 2;
  if (shown < width) row.append(width - shown, ' ');
  return row;
}

std::string promptPart(char key, Words words) {
  return std::string(words.before) + "({" + key + "{)" + std::string(words.after);
}

std::string AskOnPromptRow(const PromptLines& prompt, bool again) {
  if (again && prompts::keyTypedAhead()) return prompts::typedAheadKey();
  if (!prompt.row20.empty()) {
    console::DisplayText({.text = prompt.row20,
                          .row = 20,
                          .column = 3,
                          .foreground = console::Colour::White,
                          .markup = true});
  }
  console::ClearField({.row = 21, .column = 3, .width = 75});
  return prompts::menuKey(prompt.row21, 21, 3);
}

}  // namespace menus
