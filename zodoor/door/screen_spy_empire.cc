// The empire-letter prompt of the spy comparison and its list of a planet's empire names.
#include "zodoor/door/screen_spy_empire.h"

#include <string>

#include "zodoor/base/game_text.h"
#include "zodoor/console/display.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_spy.h"
#include "zodoor/door/visit_settings.h"
#include "zodoor/gamefiles/planetfile.h"

namespace screens {

using console::Colour;

namespace {

// The planet's 25 name fields as stored (control bytes made harmless), slots 1..13 on the left
// and 14..25 on the right.
// Without a known game version nothing is read and only the letters are listed.
void listEmpires(const std::string& versionLine, double planet) {
  planetfile::EmpireNames names;
  if (auto version = gamedata::parseGameVersion(versionLine)) {
    names = planetfile::readEmpireNames({visit::settings().gameDataDir, *version}, planet);
  }
  for (int slot = 1; slot <= planetfile::kEmpireSlots; ++slot) {
    const bool left = slot <= 13;
    const int row = left ? 4 + slot : 4 + slot - 13;
    std::string line = "*~(~}";
    line += planetfile::empireLetter(slot);
    line += "}*~)~ " + gametext::shownNulAsBlank(names[slot - 1]);
    console::DisplayText({.text = line,
                          .row = row,
                          .column = left ? 4 : 41,
                          .foreground = Colour::LightBlue,
                          .markup = true});
  }
}

}  // namespace

std::optional<int> PickEmpire(double planet) {
  const std::string versionLine = visit::gameVersionNow();
  for (;;) {
    console::ClearField({.row = 21, .column = 2, .width = 70});
    const std::string letter = prompts::folded(
        prompts::typed(1, "Enter Opponents ^Empire Letter^: ({?{) to list, ({X=Exit{). ", 21, 3));
    // X leaves before it is taken as a letter, so slot 24 cannot be picked.
    if (letter == "X") return std::nullopt;
    if (std::optional<int> slot = planetfile::empireSlot(letter)) return slot;
    if (letter == "?") {
      listEmpires(versionLine, planet);
      continue;
    }
    ShowInvalidResponse();
  }
}

}  // namespace screens
