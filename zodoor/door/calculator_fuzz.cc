// Fuzz target: the pocket calculator fed any answers; whatever it shows prints as a number text
// (results beyond the double range print as " Inf" or " NaN").
#include <string>

#include "tools/fuzz_fatal.h"
#include "tools/fuzz_input.h"
#include "zodoor/base/text.h"
#include "zodoor/door/calculator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  calc::Machine machine;
  while (in.size > 0) {
    std::string_view typed = in.piece();
    fuzz::allowingFatal([&] {
      for (const calc::Effect& effect : calc::answer(machine, typed)) {
        if (effect.kind == calc::Effect::Show) {
          std::string shown = text::numberText(effect.value);
          fuzz::require(shown[0] == ' ' || shown[0] == '-', "a number text");
        }
        if (effect.kind == calc::Effect::Leave) machine = calc::Machine{};
      }
    });
  }
  return 0;
}
