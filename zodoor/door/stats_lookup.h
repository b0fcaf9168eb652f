// The planet and empire look-ups of the comparison screens: figures into one column of the
// screen, not-found marks, and the offer to keep them in the report.
#pragma once

#include <string_view>

namespace stats {

enum class Side { Left, Right };

// Looks the planet (BBS) name up in the six planet lists and writes its figures into the side's
// column; offers to append a planet block when SCOREPLY.TXT exists.
void PlanetStats(std::string_view name, Side side);
// Looks the empire name up in the five player lists, the same way; the offer needs WORTHREG.TXT.
void PlayerStats(std::string_view name, Side side);

// The column at which a text of length characters starts when centred on centre: centre minus
// half the length, halves going to the even column.
int centredColumn(int centre, int length);

}  // namespace stats
