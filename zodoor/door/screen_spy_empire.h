// The empire-letter prompt of the spy comparison, with its list of a planet's empires.
#pragma once

#include <optional>

namespace screens {

// Asks for an empire letter of the planet (a typed number, possibly with a fraction): the slot
// 1..25 of "A".."W" or "Y", or nothing when the caller leaves with X. "?" lists the planet's
// 25 name fields as the planet file holds them.
std::optional<int> PickEmpire(double planet);

}  // namespace screens
