// Planet and empire look-ups: the lists read in order, figures centred in the column, the report offer.
#include "zodoor/door/stats_lookup.h"

#include <cmath>
#include <string>
#include <vector>

#include "zodoor/base/game_text.h"
#include "zodoor/base/text.h"
#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/door/game_list.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_files.h"
#include "zodoor/door/visit_settings.h"
#include "zodoor/gamefiles/scorelist.h"

namespace stats {

using console::Colour;

namespace {

const std::string kNotFoundMark(25, '*');
const std::string kPlaceholder(36, '*');

using screens::Figure;
using screens::Layout;
using screens::SideColumns;

// What one look-up found: a figure per figure of the screen, in the screen's order, and the
// empire's planet.
struct Found {
  std::vector<std::string> figures;
  std::string planet;
  bool anywhere = false;
  bool failed = false;  // a list could not be read: the look-up ends here
};

void WriteCentred(std::string_view text, const screens::Label& at, const SideColumns& side) {
  std::string_view shown = text.substr(0, screens::kSideWidth);
  console::DisplayText({.text = shown,
                        .row = at.row,
                        .column = centredColumn(side.centre, static_cast<int>(shown.size())),
                        .foreground = at.colour});
}

// Reads each list in the screen's read order and writes what it finds into the side.
Found LookUp(std::string_view name, const Layout& screen, const SideColumns& side) {
  const std::string& gameDir = visit::settings().gameDir;
  Found found;
  found.figures.resize(screen.figures.size());
  bool nameShown = false;
  for (const Figure* list : screens::inOrder(screen.figures, &Figure::readOrder)) {
    std::string& figure = found.figures[list - screen.figures.data()];
    std::optional<scorelist::StandingsLine> line;
    std::optional<scorelist::ScoreList> parsed;
    // An absent list marks its figure not found; one there that cannot be read ends the look-up.
    if (scorelist::listExists(gameDir, list->list)) {
      parsed = gamelist::readIfThere(list->list);
      if (!parsed) {
        found.failed = true;
        return found;
      }
      // The first line whose name, blanks removed and capitalised, is the name so treated.
      if (std::optional<std::string_view> match = scorelist::firstLineByName(*parsed, name))
        line = scorelist::cutLine(*match);
    }
    if (!line) {
      console::DisplayText({.text = kNotFoundMark,
                            .row = list->label.row,
                            .column = side.markStart,
                            .foreground = Colour::Red});
      figure = kPlaceholder;
      continue;
    }
    // The screen and the report get the same text.
    figure = gametext::shownNulAsQuestionMark(line->value);
    WriteCentred(figure, list->label, side);
    found.anywhere = true;
    if (!nameShown) {
      if (screen.planet) {
        found.planet = gametext::shownNulAsQuestionMark(line->planet);
        WriteCentred(found.planet, *screen.planet, side);
      }
      WriteCentred(gametext::shownNulAsQuestionMark(line->name), screen.name, side);
      nameShown = true;
    }
  }
  return found;
}

bool MayReport(const Layout& screen) {
  return scorelist::listExists(visit::settings().gameDir, screen.reportNeeds);
}

// The report offer on row 12; true when the caller answered Y.
bool WantsReport(const SideColumns& side) {
  const std::string answer = prompts::menuKey("%{Add to Report?{ (y/N) ", 12, side.promptStart);
  console::ClearField({.row = 12, .column = side.eraseStart, .width = 22});
  return answer == "Y";
}

void ReportNotFound() {
  console::DisplayText(
      {.text = "!!Empire not found!!", .row = 13, .column = 30, .foreground = Colour::LightRed});
  console::Delay(2);
  console::ClearField({.row = 13, .column = 28, .width = 45});
}

const SideColumns& ColumnsOf(screens::Side side) {
  return side == screens::Side::Left ? screens::kLeftSide : screens::kRightSide;
}

bool NothingTyped(std::string_view name) {
  return name.find_first_not_of(' ') == std::string_view::npos;
}

// One look-up on a comparison screen: the figures into the side, the report offer when the
// screen's reportNeeds list exists, and the note when the name is in no list. addBlock appends what
// was found under the capitalised name; when it fails the look-up ends there.
void Compare(std::string_view name, screens::Side side, const Layout& screen,
             bool (*addBlock)(std::string_view upperName, const Found& found)) {
  if (NothingTyped(name)) return;
  const SideColumns& columns = ColumnsOf(side);
  const Found found = LookUp(name, screen, columns);
  if (found.failed) return;
  if (MayReport(screen) && WantsReport(columns) && !addBlock(text::upper(name), found)) return;
  if (!found.anywhere) ReportNotFound();
}

}  // namespace

void readLists(const screens::Layout& screen) {
  for (const Figure& figure : screen.figures) gamelist::readIfThere(figure.list);
}

int centredColumn(int centre, int length) {
  return static_cast<int>(std::nearbyint(centre - length / 2.0));
}

void PlanetStats(std::string_view name, screens::Side side) {
  Compare(name, side, screens::kPlanetLayout, [](std::string_view upperName, const Found& found) {
    return report::appendPlanetBlock(upperName, found.figures);
  });
}

void PlayerStats(std::string_view name, screens::Side side) {
  console::FlushInput();
  Compare(name, side, screens::kPlayerLayout, [](std::string_view upperName, const Found& found) {
    return report::appendPlayerBlock(upperName, found.planet, found.figures);
  });
}

}  // namespace stats
