// The main menu: its keys on the menu bar and in the prompt, the four drop-down menus with the
// next-choice hand-over, help and exit.
#include "zodoor/door/menu_main.h"

#include <optional>
#include <string>

#include "zodoor/console/display.h"
#include "zodoor/console/door_kit.h"
#include "zodoor/door/menu_calculations.h"
#include "zodoor/door/menu_drop_down.h"
#include "zodoor/door/menu_reports.h"
#include "zodoor/door/menu_stats.h"
#include "zodoor/door/menu_view.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_files.h"
#include "zodoor/door/screen_frame.h"

namespace menus {

using console::Colour;

namespace {

[[noreturn]] void Leave() {
  console::ClearScreen();
  report::deleteVisitReports();
  console::ExitDoor();
}

struct MainKey {
  char key;                             // as the bar and the prompt show it
  Words bar = {};                       // on the menu bar: before "}K}" after; none: not on the bar
  Words prompt = {};                    // in the prompt: before "({K{)" after
  const DropDown& (*menu)() = nullptr;  // the drop-down menu the key opens
  void (*action)() = nullptr;           // else what it does
};

// In the order of the bar and of the prompt.
constexpr MainKey kKeys[] = {
    {.key = 'V', .bar = {"     ", "iew"}, .prompt = {"", "iew"}, .menu = ViewMenu},
    {.key = 'S', .bar = {"    ", "tats"}, .prompt = {"", "tats"}, .menu = StatsMenu},
    {.key = 'R', .bar = {"    ", "eports"}, .prompt = {"", "eports"}, .menu = ReportsMenu},
    {.key = 'C',
     .bar = {"    ", "alculations"},
     .prompt = {"", "alculations"},
     .menu = CalculationsMenu},
    {.key = 'H', .bar = {"   ", "elp"}, .prompt = {"", "elp"}, .action = screens::ShowHelp},
    {.key = 'x', .prompt = {"E", "it"}, .action = Leave},
};

// The bar's text: each key's words around its lit letter.
std::string barText() {
  std::string bar;
  for (const MainKey& key : kKeys) {
    if (!key.bar.empty())
      bar += std::string(key.bar.before) + "}" + key.key + "}" + std::string(key.bar.after);
  }
  return bar;
}

std::string promptText() { return promptLine<MainKey>({kKeys}); }

// The letters of the drop-down menus other than the one of except.
std::string otherMenuLetters(const MainKey& except) {
  std::string letters;
  for (const MainKey& key : kKeys) {
    if (key.menu && &key != &except) letters += key.key;
  }
  return letters;
}

// The door screen frame of the main menu: title bar, the menu bar with the keys, and the frame
// lines.
void TitleBar() {
  screens::TitleRow();
  screens::ScreenTitle();
  screens::MenuRow();
  console::DisplayText({.text = barText(),
                        .row = 2,
                        .column = 1,
                        .foreground = Colour::Black,
                        .background = Colour::Cyan,
                        .markup = true});
  screens::FrameLines();
}

}  // namespace

void MainMenu() {
  console::ClearScreen();
  TitleBar();
  const std::string prompt = promptText();
  // The key pressed inside a drop-down menu, carried out here at once without asking.
  std::optional<std::string> handedOver;
  bool again = false;
  for (;;) {
    const std::string answer = handedOver ? *handedOver : AskOnPromptRow({.row21 = prompt}, again);
    handedOver.reset();
    const MainKey* key = keyFor(std::span<const MainKey>(kKeys), answer);
    again = !key;
    if (!key) continue;  // no meaning here: ask again without redrawing the frame
    if (key->menu) {
      if (std::optional<char> letter = RunDropDown(key->menu(), otherMenuLetters(*key), TitleBar))
        handedOver = std::string(1, *letter);
    } else {
      key->action();
    }
    TitleBar();
  }
}

}  // namespace menus
