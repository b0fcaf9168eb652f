// The game directory's score lists as the door's screens read them: never fatally.
#include "zodoor/door/game_list.h"

#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/door/visit_settings.h"

namespace gamelist {

std::optional<scorelist::ScoreList> readIfThere(std::string_view file) {
  std::optional<std::string> bytes =
      dos::readFile(scorelist::listPath(visit::settings().gameDir, file), scorelist::kMaxListBytes);
  if (!bytes) return std::nullopt;
  return scorelist::parseScoreList(*bytes);
}

}  // namespace gamelist
