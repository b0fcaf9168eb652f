// The game directory's score lists as the door's screens read them: never fatally.
#include "zodoor/door/game_list.h"

#include "zodoor/door/visit_settings.h"

namespace gamelist {

std::optional<scorelist::ScoreList> readIfThere(std::string_view file) {
  return scorelist::readListIfThere(visit::settings().gameDir, file);
}

std::optional<scorelist::ListLeader> leaderIfThere(std::string_view file) {
  return scorelist::readLeaderIfThere(visit::settings().gameDir, file);
}

}  // namespace gamelist
