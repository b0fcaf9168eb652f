// Fuzz target: the spy estimate for any reported figures and unit values, and its number texts.
#include <cstring>

#include "tools/fuzz_input.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/spy_estimate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  bulletins::SpyFigures figures;
  for (int32_t* field : {&figures.troopers, &figures.jets, &figures.missileBases, &figures.tanks,
                         &figures.regions, &figures.netWorth})
    *field = static_cast<int32_t>(in.u32());
  config::UnitValues units;
  for (float* value : {&units.agent, &units.region, &units.carrier, &units.tank, &units.missileBase,
                       &units.jet, &units.trooper, &units.commander}) {
    uint32_t bits = in.u32();
    std::memcpy(value, &bits, sizeof bits);
  }
  if (auto estimate = bulletins::spyEstimate(figures, units)) {
    text::numberText(estimate->diff);
    text::numberText(estimate->recommendedAttackPoints);
    text::numberText(estimate->maxAttackPoints);
  }
  return 0;
}
