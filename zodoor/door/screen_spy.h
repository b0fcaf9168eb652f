// The spy comparison: the caller's forces against the spy report the game holds on an empire.
#pragma once

namespace screens {

// Asks for the opponent's name, planet and empire letter, shows the spy estimate with the
// attack points to send, and offers another comparison; returns when the caller leaves.
void SpyCalculation();

// "Invalid Response!!" in red on row 21 for 2 seconds, as the comparison's prompts answer a
// text they cannot take.
void ShowInvalidResponse();

}  // namespace screens
