// The spy comparison: the caller's forces against the spy report the game holds on an empire.
#pragma once

#include <functional>

namespace screens {

// Asks for the opponent's name, planet and empire letter, shows the spy estimate with the
// attack points to send, and offers another comparison; returns when the caller leaves.
// redrawFrame draws the frame and bars around the screen again after the full-screen name list.
void SpyCalculation(const std::function<void()>& redrawFrame);

// "Invalid Response!!" in red on row 21 for 2 seconds, as the comparison's prompts answer a
// text they cannot take.
void ShowInvalidResponse();

}  // namespace screens
