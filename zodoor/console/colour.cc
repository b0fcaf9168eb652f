// Colour codes of the sixteen PC text colours and their blinking forms.
#include "zodoor/console/colour.h"

#include <array>

#include "zodoor/console/door_state.h"

namespace console {
namespace {

constexpr std::array<const char*, 15> kForegroundParts = {
    "[0;30;", "[0;34;", "[0;32;", "[0;36;", "[0;31;", "[0;35;", "[0;33;", "[0;37;",
    "[1;30;", "[1;34;", "[1;32;", "[1;36;", "[1;31;", "[1;35;", "[1;33;"};
constexpr const char* kWhitePart = "[1;37;";

constexpr std::array<const char*, 8> kBackgroundParts = {"40m", "44m", "42m", "46m",
                                                         "41m", "45m", "43m", "47m"};

// Offset of the attribute digit in a colour code.
constexpr size_t kAttributeDigit = 2;

}  // namespace

// ESC, the foreground part and the background part.
std::string colourCode(int fg, int bg) {
  if (!state().colorMode) return "\x1b[1;37;40m";
  std::string code = "\x1b";
  code += (fg >= 0 && fg < static_cast<int>(kForegroundParts.size())) ? kForegroundParts[fg]
                                                                      : kWhitePart;
  code += (bg >= 1 && bg <= 7) ? kBackgroundParts[bg] : kBackgroundParts[0];
  return code;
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
