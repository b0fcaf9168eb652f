// The military comparison screen of the Stats menu.
#pragma once

namespace screens {

// Troop strengths through the military calculator, with the military report; runs until the
// caller presses X.
void MilitaryScreen();

}  // namespace screens
