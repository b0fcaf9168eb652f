// The game directory's score lists as the door's screens read them: never fatally.
#pragma once

#include <optional>
#include <string_view>

#include "zodoor/gamefiles/scorelist.h"

namespace gamelist {

// The list of that name in the configured game directory, read and parsed; nullopt when it is
// absent or cannot be read, which each screen tells in its own way before it goes on.
std::optional<scorelist::ScoreList> readIfThere(std::string_view file);
// The leader of that list, the list read only as far as the leader's line; nullopt as above.
std::optional<scorelist::ListLeader> leaderIfThere(std::string_view file);

}  // namespace gamelist
