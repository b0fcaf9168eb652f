// The configuration read once at door start-up, which serves the whole visit.
#pragma once

#include "zodoor/base/config.h"

namespace visit {

// The values read from ZODOOR.CFG when the visit started (empty before that).
const config::Config& settings();
// Stores the start-up read; the door visit calls it once, tests whenever they need.
void setSettings(config::Config values);

}  // namespace visit
