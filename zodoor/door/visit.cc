// The door visit: the door identity, the start question, the ANSI checks and the configuration.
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

namespace {

[[noreturn]] void TurnAway() {
  door::DisplayText("This door program requires ANSI capabilities.", 3, 0, 0, 0, 0, 0, 0, 0, 0,
                    0);
  door::Delay(4);
  door::ExitDoor("Y");
}

}  // namespace

int runDoorVisit(std::string_view commandTail) {
  door::State& state = door::state();
  state.ProgramTitle = identity::kTitle;
  state.ProgramVersion = " " + std::string(identity::kVersion);
  state.DoorName = "ZODOOR";
  state.IdleTimeout = 240;
  door::InitDoor(commandTail);

  door::ClearScreen(0);
  door::GetInput(1, prompts::kTimeoutSeconds, 15, 0, 1, "Run " + std::string(identity::kTitle) + "? (Y/n)", 7, 0,
                 0, 0, 0);
  if (prompts::folded(state.LastInput) == "N") {
    door::ClearScreen(0);
    door::ExitDoor("Y");
  }

  door::DetectAnsi();
  if (!state.ColorMode) TurnAway();
  setSettings(config::readAll());
  door::DetectAnsi();
  if (!state.AnsiMode) TurnAway();
  state.ColorMode = true;
  door::ClearScreen(0);

  menus::MainMenu();
}

}  // namespace visit
