// The spy estimate: what an empire's reported forces explain of its net worth, and the attack
// points to send against it. Shared by the spy generator and the door's spy comparison.
#pragma once

#include <cstdint>
#include <optional>

#include "zodoor/base/config.h"
#include "zodoor/base/text.h"

namespace bulletins {

// The reported figures an estimate starts from: troopers T, jets J, missile bases M, tanks K,
// regions R and net worth W.
struct SpyFigures {
  int32_t troopers = 0;
  int32_t jets = 0;
  int32_t missileBases = 0;
  int32_t tanks = 0;
  int32_t regions = 0;
  int32_t netWorth = 0;
};

struct SpyEstimate {
  int32_t trooperWorth = 0;
  int32_t missileBaseWorth = 0;
  int32_t jetWorth = 0;
  int32_t tankWorth = 0;
  int32_t regionWorth = 0;
  int32_t commandersRequired = 0;
  int32_t commanderWorth = 0;
  int32_t carrierWorth = 0;
  int32_t actualNetWorth = 0;  // W less the five worths
  int32_t remainder = 0;       // actual net worth less carrier and commander worth
  text::Currency diff;         // remainder / actual net worth, or 9999
  int32_t possibleAgents = 0;
  int32_t remainderAgents = 0;
  int32_t reducedRemainder = 0;
  int32_t defensePoints = 0;  // the defense strength of T, M and K
  int32_t maxAttackPoints = 0;
  int32_t minAttackPoints = 0;
  text::Currency recommendedAttackPoints;
};

// The estimate, or nullopt when a step leaves the 32-bit range (or the currency range), which
// includes a division by an agent or tank value of 0.
std::optional<SpyEstimate> spyEstimate(const SpyFigures& figures, const config::UnitValues& units);

}  // namespace bulletins
