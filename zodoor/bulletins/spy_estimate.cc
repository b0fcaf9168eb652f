// The spy estimate worked out step by step in floating point and 32-bit whole numbers.
#include "zodoor/bulletins/spy_estimate.h"

#include <limits>

#include "zodoor/gamefiles/forces.h"

namespace bulletins {

namespace {

// A 64-bit intermediate that must fit a 32-bit whole number.
std::optional<int32_t> fit32(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

// Nearest ten-thousandth of a currency value divided by a small whole number, halves to even.
text::Currency divideCurrency(text::Currency value, int64_t divisor) {
  int64_t quotient = value.units / divisor;
  int64_t rest = value.units % divisor;
  int64_t twice = 2 * (rest < 0 ? -rest : rest);
  if (twice > divisor || (twice == divisor && quotient % 2 != 0))
    quotient += value.units < 0 ? -1 : 1;
  return {quotient};
}

// Each step either gives its 32-bit value or ends the estimate as out of range.
struct Steps {
  bool ok = true;
  int32_t round(double x) {
    std::optional<int32_t> v = text::roundToInt32(x);
    if (!v) ok = false;
    return v.value_or(0);
  }
  int32_t whole(int64_t x) {
    std::optional<int32_t> v = fit32(x);
    if (!v) ok = false;
    return v.value_or(0);
  }
};

}  // namespace

std::optional<SpyEstimate> spyEstimate(const SpyFigures& f, const config::UnitValues& u) {
  const double T = f.troopers, J = f.jets, M = f.missileBases, K = f.tanks, R = f.regions;
  Steps s;
  SpyEstimate e;
  e.trooperWorth = s.round(T * u.trooper);
  e.missileBaseWorth = s.round(M * u.missileBase);
  e.jetWorth = s.round(J * u.jet);
  e.tankWorth = s.round(K * u.tank);
  e.regionWorth = s.round(R * u.region);

  e.commandersRequired = s.round(T / 50);
  e.commanderWorth = s.round(static_cast<double>(e.commandersRequired) * u.commander);
  e.carrierWorth = s.round(J * u.carrier / 100);

  e.actualNetWorth = s.whole(int64_t{f.netWorth} - e.tankWorth - e.jetWorth - e.missileBaseWorth -
                             e.trooperWorth - e.regionWorth);
  e.remainder = s.whole(int64_t{e.actualNetWorth} - e.carrierWorth - e.commanderWorth);
  if (!s.ok) return std::nullopt;

  const double actual = e.actualNetWorth, remainder = e.remainder;
  if (e.actualNetWorth > 0) {
    std::optional<text::Currency> diff = text::toCurrency(remainder / actual);
    if (!diff) return std::nullopt;
    e.diff = *diff;
  } else {
    e.diff = text::currencyOf(9999);
  }

  e.possibleAgents = s.round(actual / u.agent);
  e.remainderAgents = s.round(remainder / u.agent);
  // Whole counts of 32 bits each: the sum is exact in a double and at most 7 x 2^31.
  e.defensePoints = s.whole(static_cast<int64_t>(
      forces::defenseStrength({.troopers = T, .jets = J, .missileBases = M, .tanks = K})));
  e.maxAttackPoints = s.whole(int64_t{e.defensePoints} + 4 * int64_t{s.round(actual / u.tank)});
  e.reducedRemainder = s.round(remainder - static_cast<double>(e.remainderAgents) * u.agent);
  e.minAttackPoints =
      s.whole(int64_t{e.defensePoints} +
              4 * int64_t{s.round(static_cast<double>(e.reducedRemainder) / u.tank)});
  if (!s.ok) return std::nullopt;

  // min + min × (diff / 7) + 1: the product of a whole number and a currency value is exact.
  text::Currency share = divideCurrency(e.diff, 7);
  int64_t product, sum;
  if (__builtin_mul_overflow(int64_t{e.minAttackPoints}, share.units, &product) ||
      __builtin_add_overflow(product, text::currencyOf(e.minAttackPoints + int64_t{1}).units, &sum))
    return std::nullopt;
  e.recommendedAttackPoints = {sum};
  return e;
}

}  // namespace bulletins
