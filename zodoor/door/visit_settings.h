// The configuration read once at door start-up, which serves the whole visit.
#pragma once

#include <string>

#include "zodoor/base/config.h"

namespace visit {

// The values read from ZODOOR.CFG when the visit started (empty before that).
const config::Config& settings();
// Stores the start-up read; the door visit calls it once, tests whenever they need.
void setSettings(config::Config values);

// The game version line (line 20) of ZODOOR.CFG as the file holds it now, blanks kept. The spy
// screens read it afresh on every entry rather than from settings(), so that a game brought to a
// new version while a caller is on is read in its new record layout; like every read of
// ZODOOR.CFG, a missing or short file ends the program with the fatal report.
std::string gameVersionNow();

}  // namespace visit
