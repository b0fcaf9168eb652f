// Texts from the game's files made safe to send to a terminal.
#include "zodoor/base/game_text.h"

namespace gametext {

namespace {

std::string shown(std::string_view text, char nul) {
  std::string out(text);
  for (char& c : out) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b == 0) c = nul;
    else if (b < 0x20 || b == 0x7F) c = '?';
  }
  return out;
}

}  // namespace

std::string shownNulAsQuestionMark(std::string_view text) { return shown(text, '?'); }

std::string shownNulAsBlank(std::string_view text) { return shown(text, ' '); }

}  // namespace gametext
