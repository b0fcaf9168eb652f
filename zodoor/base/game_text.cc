// Texts from the game's files made safe to send to a terminal.
#include "zodoor/base/game_text.h"

namespace gametext {

std::string shown(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) c = '?';
  }
  return out;
}

}  // namespace gametext
