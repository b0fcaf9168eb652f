// The spy comparison: one empire's spy report and standings against the caller's own forces,
// with the spy estimate and the attack points to send.
#include "zodoor/door/screen_spy.h"

#include <optional>
#include <string>

#include "zodoor/base/config.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/spy_estimate.h"
#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/game_list.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_spy_empire.h"
#include "zodoor/door/screen_standings.h"
#include "zodoor/door/visit_settings.h"
#include "zodoor/gamefiles/forces.h"
#include "zodoor/gamefiles/planetfile.h"
#include "zodoor/gamefiles/scorelist.h"
#include "zodoor/gamefiles/spyfile.h"

namespace screens {

using console::Colour;

namespace {

// A typed entry on row 21, echoed in white; the answer as typed.
std::string askTyped(int maxLength, std::string_view prompt) {
  return prompts::typed(maxLength, prompt, 21, 3);
}

// The opponent's name in capitals with its blanks kept; nothing when the caller leaves.
std::optional<std::string> askName(const std::function<void()>& redrawFrame) {
  for (;;) {
    console::ClearField({.row = 21, .column = 2, .width = 70});
    const std::string typed = askTyped(30, "Enter @Opponents Name@: ({?{) to list, ({X=Exit{)");
    const std::string answer = prompts::folded(typed);
    if (answer == "?") {
      console::ClearScreen();
      screens::ListEmpireNames();
      redrawFrame();
    } else if (answer == "X") {
      return std::nullopt;
    } else if (answer.empty()) {
      ShowInvalidResponse();
    } else {
      return text::upper(typed);
    }
  }
}

// The planet number, above 0 and at most the last planet a league can have (the spy scan reads
// the reports of them all), a fraction allowed; nothing when the caller leaves.
std::optional<double> askPlanet() {
  for (;;) {
    console::ClearField({.row = 21, .column = 2, .width = 75});
    const std::string answer = prompts::folded(
        askTyped(3, "Enter Opponents `Planet Number`: ({?{) to list, ({X=Exit{). "));
    if (answer == "X") return std::nullopt;
    if (answer == "?") {
      screens::ListNodes();
      continue;
    }
    const double planet = text::numericPrefix(answer);
    if (planet > 0 && planet <= planetfile::kPlanets) return planet;
    ShowInvalidResponse();
  }
}

// The number of the last line naming the empire; a list that is missing or cannot be read holds
// no one, and the screen says "Player not Found!!" as for a name in no list.
int32_t standingsNumber(std::string_view list, const std::string& name) {
  std::optional<scorelist::ScoreList> scores = gamelist::readIfThere(list);
  return scores ? scorelist::lastNumberByName(*scores, name) : 0;
}

// "Compare another Empire? (Y/n) " on row 21; the answer as typed.
std::string askAgain() {
  console::ClearField({.row = 21, .column = 2, .width = 70});
  return askTyped(1, "Compare another Empire? (Y/n) ");
}

// The again question after a message on row 20: Y or Enter compares another, anything else
// leaves with the screen as it is.
bool againAfterMessage() {
  const std::string answer = prompts::folded(askAgain());
  console::ClearField({.row = 20, .column = 2, .width = 70});
  if (answer == "Y" || answer.empty()) {
    console::ClearWorkArea();
    return true;
  }
  return false;
}

// A message on row 20 in place of the estimate.
bool messageThenAgain(std::string_view message, Colour colour) {
  console::ClearField({.row = 21, .column = 2, .width = 70});
  console::DisplayText(
      {.text = message, .row = 20, .column = 3, .foreground = colour, .markup = true});
  return againAfterMessage();
}

// The screen's layout. Rows 5 to 8 hold the forces, each unit in its colour: the caller's typed
// from column 5, the opponent's reported from column 40.
struct ForceRow {
  int row;
  Colour colour;
  std::string_view yours;   // the question for the caller's count; empty: not asked
  std::string_view theirs;  // the opponent's count follows it, lit
  double forces::Forces::*own;
  int32_t spyfile::SpyRecord::*reported;
};
constexpr ForceRow kForces[] = {
    {5, Colour::LightGreen, "             Your Jets: ", "         Their Jets: ",
     &forces::Forces::jets, &spyfile::SpyRecord::jets},
    {6, Colour::Magenta, "            Your Tanks: ", "        Their Tanks: ",
     &forces::Forces::tanks, &spyfile::SpyRecord::tanks},
    {7, Colour::Brown, "         Your Troopers: ", "     Their Troopers: ",
     &forces::Forces::troopers, &spyfile::SpyRecord::troopers},
    {8, Colour::Green, "", " Their Missle Bases: ", nullptr, &spyfile::SpyRecord::missileBases},
};
constexpr int kYourColumn = 5, kTheirColumn = 40;

// The estimate's lines from column 3, in white with their own markup, in the order drawn.
struct EstimateLine {
  int row;
  std::string (*text)(const bulletins::SpyEstimate& e);
};
using text::numberText;
constexpr EstimateLine kEstimate[] = {
    {11,
     [](const auto& e) { return "~Commanders Required:~ " + numberText(e.commandersRequired); }},
    {12, [](const auto& e) { return "^Carriers Required:^ " + numberText(e.carrierWorth); }},
    {10, [](const auto& e) { return "`Actual Net Worth:` " + numberText(e.actualNetWorth); }},
    {20, [](const auto& e) { return "~Diff =  ~{[" + numberText(e.diff) + " ]{"; }},
    {13, [](const auto& e) { return "|Possible Agents:| " + numberText(e.possibleAgents); }},
    {14,
     [](const auto& e) {
       return "@Max. Attack Points to Send:@ " + numberText(e.maxAttackPoints);
     }},
    {15,
     [](const auto& e) {
       return "{Min. Attack Points to Send:{ " + numberText(e.minAttackPoints);
     }},
    {16,
     [](const auto& e) {
       return "{Recommended Attack Points:{ " + numberText(e.recommendedAttackPoints);
     }},
};

// One line of the comparison, with markup, on black.
void show(const std::string& line, Colour colour, int row, int column) {
  console::DisplayText(
      {.text = line, .row = row, .column = column, .foreground = colour, .markup = true});
}

// Asks the caller's forces and shows their total attack points below them.
void askOwnForces() {
  forces::Forces own;
  for (const ForceRow& force : kForces) {
    if (force.yours.empty()) continue;
    own.*force.own =
        text::numericPrefix(prompts::typed(9, force.yours, force.row, kYourColumn, force.colour));
  }
  show("Your Total Attack Points:}" + numberText(forces::attackStrength(own)) + "}", Colour::Green,
       8, 3);
}

// The opponent's reported forces, morale and name.
void showOpponent(const spyfile::SpyRecord& spy, bool known, const std::string& name) {
  for (const ForceRow& force : kForces) {
    show(std::string(force.theirs) + "}" + numberText(spy.*force.reported) + "}", force.colour,
         force.row, kTheirColumn);
  }
  if (known) show("~Enemy morale:~ }[" + numberText(spy.morale) + "% ]}", Colour::White, 3, 3);
  show("@Player Name:@  " + name, Colour::LightRed, 4, 3);
}

void showEstimate(const bulletins::SpyEstimate& estimate) {
  for (const EstimateLine& line : kEstimate) show(line.text(estimate), Colour::White, line.row, 3);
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
  const int32_t netWorth = standingsNumber(scorelist::kPlyWorth, name);
  const int32_t regions = standingsNumber(scorelist::kPlyReg, name);
  if (netWorth == 0 || regions == 0) return messageThenAgain("Player not Found!!", Colour::Red);
  const std::optional<bulletins::SpyEstimate> estimate = bulletins::spyEstimate(
      {spy.troopers, spy.jets, spy.missileBases, spy.tanks, regions, netWorth}, cfg.units);
  // An agent or tank value of 0, or figures beyond 32 bits: no estimate, as the spy bulletin
  // leaves such an entry out.
  if (!estimate) return messageThenAgain("Spy figures out of range!!", Colour::Red);

  console::ClearWorkArea();
  console::ClearField({.row = 21, .column = 2, .width = 70});
  askOwnForces();
  showOpponent(spy, version.has_value(), name);
  showEstimate(*estimate);
  const bool again = text::upper(askAgain()) != "N";
  console::ClearWorkArea();
  return again;
}

}  // namespace

void ShowInvalidResponse() {
  console::ClearField({.row = 21, .column = 2, .width = 70});
  console::DisplayText({.text = "Invalid Response!!",
                        .row = 21,
                        .column = 3,
                        .foreground = Colour::Red,
                        .markup = true});
  console::Delay(2);
}

void SpyCalculation(const std::function<void()>& redrawFrame) {
  // Directories and unit values are the visit's.
  const std::string versionLine = visit::gameVersionNow();
  for (;;) {
    std::optional<std::string> name = askName(redrawFrame);
    std::optional<double> planet = name ? askPlanet() : std::nullopt;
    if (!planet) break;
    console::ClearWorkArea();
    std::optional<int> slot = PickEmpire(*planet);
    if (!slot) break;
    if (!compare(versionLine, *name, *planet, *slot)) return;
  }
  console::ClearWorkArea();
}

}  // namespace screens
