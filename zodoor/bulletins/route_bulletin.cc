// Placeholder until the generator lands.
#include "zodoor/bulletins/generators.h"

namespace bulletins {

void runRouteBulletin() {}

}  // namespace bulletins
