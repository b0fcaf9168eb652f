// The game's strength rules for one side's forces.
#pragma once

namespace forces {

// A side's unit counts, as read from a spy report or typed by a caller (so possibly fractions).
struct Forces {
  double troopers = 0;
  double jets = 0;
  double missileBases = 0;
  double tanks = 0;
};

// Troopers count once, jets twice and tanks four times: T + 2J + 4K.
double attackStrength(const Forces& side);
// Missile bases defend where jets attack: T + 2M + 4K.
double defenseStrength(const Forces& side);

}  // namespace forces
