// Placeholder until the generator lands.
#include "zodoor/bulletins/generators.h"

namespace bulletins {

void runSpyGenerator() {}

}  // namespace bulletins
