// Colour codes of the sixteen PC text colours and their blinking forms.
#pragma once

#include <string>

namespace door {

// The 10-character code for foreground fg on background bg; white on black when colour is off.
std::string colourCode(int fg, int bg);
// The code followed by its blinking form: the attribute digit becomes 5 for a dark foreground;
// a bright one keeps bold and gets a second copy with blink.
std::string blinkingCode(int fg, int bg);
// colourCode or blinkingCode, as blink asks.
std::string colourCode(int fg, int bg, bool blink);

}  // namespace door
