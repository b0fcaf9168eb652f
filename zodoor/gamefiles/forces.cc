// The game's strength rules, summed left to right as the game does.
#include "zodoor/gamefiles/forces.h"

namespace forces {

double attackStrength(const Forces& side) { return side.troopers + 2 * side.jets + 4 * side.tanks; }

double defenseStrength(const Forces& side) {
  return side.troopers + 2 * side.missileBases + 4 * side.tanks;
}

}  // namespace forces
