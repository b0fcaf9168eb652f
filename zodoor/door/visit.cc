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

using door::Colour;

namespace {

[[noreturn]] void TurnAway() {
  door::DisplayText(
      {.text = "This door program requires ANSI capabilities.", .foreground = Colour::Cyan});
  door::Delay(4);
  door::ExitDoor();
}

}  // namespace

void runDoorVisit(std::string_view commandTail) {
  door::State& state = door::state();
  state.IdleTimeout = 240;
  door::InitDoor(commandTail);

  door::ClearScreen();
  // At the cursor, where the cleared screen leaves it.
  const std::string start = "Run " + std::string(identity::kTitle) + "? (Y/n)";
  if (prompts::menuKey(start, 0, 0, Colour::LightGrey) == "N") {
    door::ClearScreen();
    door::ExitDoor();
  }

  door::DetectAnsi();
  if (!state.ColorMode) TurnAway();
  setSettings(config::readAll());
  door::DetectAnsi();
  if (!state.AnsiMode) TurnAway();
  state.ColorMode = true;
  door::ClearScreen();

  menus::MainMenu();
}

}  // namespace visit
