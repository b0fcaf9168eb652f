// The planet and empire look-ups of the comparison screens: figures into one side of the
// screen, not-found marks, and the offer to keep them in the report.
#pragma once

#include <string_view>

#include "zodoor/door/screen_comparison_layout.h"

namespace stats {

// Looks the planet (BBS) name up in the planet screen's lists and writes its figures into the
// side; offers to append a planet block when the screen's reportNeeds list exists.
void PlanetStats(std::string_view name, screens::Side side);
// Looks the empire name up in the player screen's lists, the same way.
void PlayerStats(std::string_view name, screens::Side side);

// Reads the lists of the screen's figures whole, as the look-ups read them, so that a look-up
// that follows finds them read; what cannot be read is left to the look-up to tell.
void readLists(const screens::Layout& screen);

// The column at which a text of length characters starts when centred on centre: centre minus
// half the length, halves going to the even column.
int centredColumn(int centre, int length);

}  // namespace stats
