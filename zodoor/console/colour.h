// The colour codes of the door console in plain and blinking forms.
#pragma once

#include <string>

#include "zodoor/base/ansi.h"

namespace console {

// The PC colours and their numbers are the foundation's, which the bulletins write too.
using ansi::Colour;
using ansi::number;

// The 10-character code for foreground fg on background bg; white on black when colour is off.
std::string colourCode(int fg, int bg);
// The code followed by its blinking form: the attribute digit becomes 5 for a dark foreground;
// a bright one keeps bold and gets a second copy with blink.
std::string blinkingCode(int fg, int bg);
// colourCode or blinkingCode, as blink asks.
std::string colourCode(int fg, int bg, bool blink);

}  // namespace console
