// Colour codes of the sixteen PC text colours and their blinking forms.
#include "zodoor/console/colour.h"

#include "zodoor/console/door_state.h"

namespace console {
namespace {

// Offset of the attribute digit in a colour code.
constexpr size_t kAttributeDigit = 2;

}  // namespace

// White on black without colour; a foreground beyond the sixteen is white, a background beyond
// the first eight (or below) black.
std::string colourCode(int fg, int bg) {
  if (!state().ColorMode) return ansi::colour(Colour::White, Colour::Black);
  const Colour foreground = fg >= 0 && fg < 15 ? static_cast<Colour>(fg) : Colour::White;
  const Colour background = bg >= 1 && bg <= 7 ? static_cast<Colour>(bg) : Colour::Black;
  return ansi::colour(foreground, background);
}

// Blink added: in place of normal for dark colours, as a second code for bright ones.
std::string blinkingCode(int fg, int bg) {
  std::string code = colourCode(fg, bg);
  if (fg >= 0 && fg <= 7) {
    code[kAttributeDigit] = '5';
    return code;
  }
  std::string second = code;
  second[kAttributeDigit] = '5';
  return code + second;
}

// Either form.
std::string colourCode(int fg, int bg, bool blink) {
  return blink ? blinkingCode(fg, bg) : colourCode(fg, bg);
}

}  // namespace console
