// The door visit: the inactivity limit, the start question, the ANSI checks and the configuration.
#include "zodoor/door/visit.h"

#include <string>

#include "zodoor/base/config.h"
#include "zodoor/base/door_identity.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_kit.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"
#include "zodoor/door/menu_main.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/visit_settings.h"

namespace visit {

using console::Colour;

namespace {

[[noreturn]] void TurnAway() {
  console::DisplayText(
      {.text = "This door program requires ANSI capabilities.", .foreground = Colour::Cyan});
  console::Delay(4);
  console::ExitDoor();
}

}  // namespace

void runDoorVisit(std::string_view commandTail) {
  console::State& state = console::state();
  state.IdleTimeout = 240;
  console::InitDoor(commandTail);

  console::ClearScreen();
  // At the cursor, where the cleared screen leaves it.
  const std::string start = "Run " + std::string(identity::kTitle) + "? (Y/n)";
  if (prompts::menuKey(start, 0, 0, Colour::LightGrey) == "N") {
    console::ClearScreen();
    console::ExitDoor();
  }

  console::DetectAnsi();
  if (!state.ColorMode) TurnAway();
  setSettings(config::readAll());
  console::DetectAnsi();
  if (!state.AnsiMode) TurnAway();
  state.ColorMode = true;
  console::ClearScreen();

  menus::MainMenu();
}

}  // namespace visit
