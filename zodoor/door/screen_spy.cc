// The spy comparison: one empire's spy report and standings against the caller's own forces,
// with the spy estimate and the attack points to send.
#include "zodoor/door/screen_spy.h"

#include <optional>
#include <string>

#include "zodoor/base/config.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/spy_estimate.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/menu_calculations.h"
#include "zodoor/door/menu_main.h"
#include "zodoor/door/pick_empire.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_standings.h"
#include "zodoor/door/visit_settings.h"
#include "zodoor/gamefiles/planetfile.h"
#include "zodoor/gamefiles/scorelist.h"
#include "zodoor/gamefiles/spyfile.h"

namespace menus {

using door::Colour;

namespace {

// The caller's last answer as GetInput left it.
const std::string& lastInput() { return door::state().LastInput; }

// A typed entry on row 21, echoed in white.
void askTyped(int maxLength, std::string_view prompt) { prompts::typed(maxLength, prompt, 21, 3); }

// The opponent's name in capitals with its blanks kept; nothing when the caller leaves.
std::optional<std::string> askName() {
  for (;;) {
    door::ClearField({.row = 21, .column = 2, .width = 70});
    askTyped(30, "Enter @Opponents Name@: ({?{) to list, ({X=Exit{)");
    const std::string answer = prompts::folded(lastInput());
    if (answer == "?") {
      door::ClearScreen();
      standings::ListEmpireNames();
      TitleBar();
      CalculationsBar();
    } else if (answer == "X") {
      return std::nullopt;
    } else if (answer.empty()) {
      ShowInvalidResponse();
    } else {
      return text::upper(lastInput());
    }
  }
}

// The planet number, above 0 and at most 100, a fraction allowed; nothing when the caller leaves.
std::optional<double> askPlanet() {
  for (;;) {
    door::ClearField({.row = 21, .column = 2, .width = 75});
    askTyped(3, "Enter Opponents `Planet Number`: ({?{) to list, ({X=Exit{). ");
    const std::string answer = prompts::folded(lastInput());
    if (answer == "X") return std::nullopt;
    if (answer == "?") {
      standings::ListNodes();
      continue;
    }
    const double planet = text::numericPrefix(answer);
    if (planet > 0 && planet <= 100) return planet;
    ShowInvalidResponse();
  }
}

// The number of the last line naming the empire; a list the game has not written holds no one.
int32_t standingsNumber(const std::string& gameDir, std::string_view list,
                        const std::string& name) {
  std::optional<scorelist::ScoreList> scores = scorelist::readList(gameDir, list);
  return scores ? scorelist::lastNumberByName(*scores, name) : 0;
}

// "Compare another Empire? (Y/n) " on row 21.
void askAgain() {
  door::ClearField({.row = 21, .column = 2, .width = 70});
  askTyped(1, "Compare another Empire? (Y/n) ");
}

// The again question after a message on row 20: Y or Enter compares another, anything else
// leaves with the screen as it is.
bool againAfterMessage() {
  askAgain();
  door::ClearField({.row = 20, .column = 2, .width = 70});
  const std::string answer = prompts::folded(lastInput());
  if (answer == "Y" || answer.empty()) {
    door::ClearWorkArea();
    return true;
  }
  return false;
}

// A message on row 20 in place of the estimate.
bool messageThenAgain(std::string_view message, Colour colour) {
  door::ClearField({.row = 21, .column = 2, .width = 70});
  door::DisplayText(
      {.text = message, .row = 20, .column = 3, .foreground = colour, .markup = true});
  return againAfterMessage();
}

// Asks the caller's forces and shows the total attack points; the jets, tanks and troopers
// questions stand on rows 5 to 7.
void askOwnForces() {
  struct Question {
    const char* prompt;
    Colour colour;
    int row;
  };
  static constexpr Question kQuestions[] = {
      {"             Your Jets: ", Colour::LightGreen, 5},
      {"            Your Tanks: ", Colour::Magenta, 6},
      {"         Your Troopers: ", Colour::Brown, 7},
  };
  double answers[3];
  for (int i = 0; i < 3; ++i) {
    const Question& q = kQuestions[i];
    prompts::typed(9, q.prompt, q.row, 5, q.colour);
    answers[i] = text::numericPrefix(lastInput());
  }
  const double total = answers[2] + 2 * answers[0] + 4 * answers[1];
  door::DisplayText({.text = "Your Total Attack Points:}" + text::numberText(total) + "}",
                     .row = 8,
                     .column = 3,
                     .foreground = Colour::Green,
                     .markup = true});
}

// One line of the comparison, with markup, on black.
void show(const std::string& line, Colour colour, int row, int column) {
  door::DisplayText(
      {.text = line, .row = row, .column = column, .foreground = colour, .markup = true});
}

// The opponent's reported forces, morale and name.
void showOpponent(const spyfile::SpyRecord& spy, bool known, const std::string& name) {
  using text::numberText;
  show("         Their Jets: }" + numberText(spy.jets) + "}", Colour::LightGreen, 5, 40);
  show("        Their Tanks: }" + numberText(spy.tanks) + "}", Colour::Magenta, 6, 40);
  show("     Their Troopers: }" + numberText(spy.troopers) + "}", Colour::Brown, 7, 40);
  show(" Their Missle Bases: }" + numberText(spy.missileBases) + "}", Colour::Green, 8, 40);
  if (known) show("~Enemy morale:~ }[" + numberText(spy.morale) + "% ]}", Colour::White, 3, 3);
  show("@Player Name:@  " + name, Colour::LightRed, 4, 3);
}

// The estimate's figures, each at its row.
void showEstimate(const bulletins::SpyEstimate& e) {
  using text::numberText;
  show("~Commanders Required:~ " + numberText(e.commandersRequired), Colour::White, 11, 3);
  show("^Carriers Required:^ " + numberText(e.carrierWorth), Colour::White, 12, 3);
  show("`Actual Net Worth:` " + numberText(e.actualNetWorth), Colour::White, 10, 3);
  show("~Diff =  ~{[" + numberText(e.diff) + " ]{", Colour::White, 20, 3);
  show("|Possible Agents:| " + numberText(e.possibleAgents), Colour::White, 13, 3);
  show("@Max. Attack Points to Send:@ " + numberText(e.maxAttackPoints), Colour::White, 14, 3);
  show("{Min. Attack Points to Send:{ " + numberText(e.minAttackPoints), Colour::White, 15, 3);
  show("{Recommended Attack Points:{ " + numberText(e.recommendedAttackPoints), Colour::White, 16,
       3);
}

// One comparison against the empire in the slot of the planet; true to compare another.
bool compare(const std::string& versionLine, const std::string& name, double planet, int slot) {
  const config::Config& cfg = visit::settings();
  // The door takes the version line as written: with stray blanks no record is read.
  const std::optional<gamedata::GameVersion> version = gamedata::parseGameVersion(versionLine);
  spyfile::SpyRecord spy{};
  if (version) {
    spy = spyfile::readSpyRecord({cfg.gameDataDir, *version}, planet, slot);
    if (spy.reportFlag == 0) {
      return messageThenAgain("^We do not have a Spy Report for BBS^" + text::numberText(planet) +
                                  " ^Player^ " + planetfile::empireLetter(slot) + " ^.^",
                              Colour::White);
    }
  }
  const int32_t netWorth = standingsNumber(cfg.gameDir, scorelist::kPlyWorth, name);
  const int32_t regions = standingsNumber(cfg.gameDir, scorelist::kPlyReg, name);
  if (netWorth == 0 || regions == 0) return messageThenAgain("Player not Found!!", Colour::Red);
  const std::optional<bulletins::SpyEstimate> estimate = bulletins::spyEstimate(
      {spy.troopers, spy.jets, spy.missileBases, spy.tanks, regions, netWorth}, cfg.units);
  // An agent or tank value of 0, or figures beyond 32 bits: no estimate, as the spy bulletin
  // leaves such an entry out.
  if (!estimate) return messageThenAgain("Spy figures out of range!!", Colour::Red);

  door::ClearWorkArea();
  door::ClearField({.row = 21, .column = 2, .width = 70});
  askOwnForces();
  showOpponent(spy, version.has_value(), name);
  showEstimate(*estimate);
  askAgain();
  const bool again = text::upper(lastInput()) != "N";
  door::ClearWorkArea();
  return again;
}

}  // namespace

void ShowInvalidResponse() {
  door::ClearField({.row = 21, .column = 2, .width = 70});
  door::DisplayText({.text = "Invalid Response!!",
                     .row = 21,
                     .column = 3,
                     .foreground = Colour::Red,
                     .markup = true});
  door::Delay(2);
}

void SpyCalculation() {
  // The game version is read afresh; directories and unit values are the visit's.
  const std::string versionLine = config::readAll().version;
  for (;;) {
    std::optional<std::string> name = askName();
    std::optional<double> planet = name ? askPlanet() : std::nullopt;
    if (!planet) break;
    door::ClearWorkArea();
    std::optional<int> slot = PickEmpire(*planet);
    if (!slot) break;
    if (!compare(versionLine, *name, *planet, *slot)) return;
  }
  door::ClearWorkArea();
}

}  // namespace menus
