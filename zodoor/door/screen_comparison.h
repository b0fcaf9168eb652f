// The planet and player comparison screens of the Stats menu, each running until the caller
// presses X.
#pragma once

namespace screens {

// One planet (BBS) against another, with the planet report and the top planets.
void PlanetScreen();
// One empire against another, with the player report and the top players.
void PlayerScreen();

}  // namespace screens
