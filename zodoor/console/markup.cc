// The colour markup of door texts: delimiter pairs that colour, darken and blink parts of a text.
#include "zodoor/console/markup.h"

#include <algorithm>

#include "zodoor/base/ansi.h"
#include "zodoor/console/colour.h"

namespace console {
namespace {

struct Delimiter {
  char mark;
  Colour colour;  // a bright colour; "*" before the pair darkens it by 8
};

constexpr Delimiter kDelimiters[] = {
    {'@', Colour::LightCyan}, {'^', Colour::LightRed},  {'|', Colour::LightMagenta},
    {'{', Colour::Yellow},    {'}', Colour::White},     {'~', Colour::LightBlue},
    {'`', Colour::LightGreen},
};

// The bright colour of a delimiter; -1 for other characters.
int delimiterColour(char c) {
  for (const Delimiter& d : kDelimiters) {
    if (d.mark == c) return number(d.colour);
  }
  return -1;
}

// The working text keeps, beside each byte, whether the caller sees it as a character (text) or
// it belongs to an inserted colour code; only text bytes outside a literal can be delimiters or
// modifiers.
constexpr char kCode = 0, kText = 1, kLiteralText = 2;
struct Working {
  std::string bytes;
  std::string isText;  // kText, kLiteralText or kCode for each byte

  void addCode(std::string_view code) {
    bytes += code;
    isText.append(code.size(), 0);
  }
  void addFrom(const Working& w, size_t from, size_t to) {
    bytes.append(w.bytes, from, to - from);
    isText.append(w.isText, from, to - from);
  }
  bool textAt(size_t i, char c) const { return isText[i] == kText && bytes[i] == c; }
};

// The first text byte after from that equals the byte at from, or npos.
size_t partnerOf(const Working& w, size_t from) {
  for (size_t i = from + 1; i < w.bytes.size(); ++i) {
    if (w.textAt(i, w.bytes[from])) return i;
  }
  return std::string::npos;
}

}  // namespace

// Rewrites each pair, left to right and into nested pairs, into colour codes.
MarkedText markUp(std::string_view text, int fg, int bg, bool blink, bool markup, Literal literal) {
  Working w;
  w.addCode(colourCode(fg, bg, blink));
  const size_t start = w.bytes.size();
  w.bytes += text;
  w.isText.append(text.size(), kText);
  const size_t from = std::min(literal.from, text.size());
  const size_t length = std::min(literal.length, text.size() - from);
  w.isText.replace(start + from, length, length, kLiteralText);

  for (size_t pos = 0; markup && pos < w.bytes.size(); ++pos) {
    if (w.isText[pos] != kText) continue;
    int colour = delimiterColour(w.bytes[pos]);
    if (colour < 0) continue;
    size_t end = partnerOf(w, pos);
    if (end == std::string::npos) continue;  // unmatched: shown as typed

    size_t headEnd = pos;
    bool partBlinks = false;
    if (pos >= 2 && ((w.textAt(pos - 2, '%') && w.textAt(pos - 1, '*')) ||
                     (w.textAt(pos - 2, '*') && w.textAt(pos - 1, '%')))) {
      headEnd = pos - 2;
      colour -= 8;
      partBlinks = true;
    } else if (pos >= 1 && w.textAt(pos - 1, '*')) {
      headEnd = pos - 1;
      colour -= 8;
    } else if (pos >= 1 && w.textAt(pos - 1, '%')) {
      headEnd = pos - 1;
      partBlinks = true;
    }

    Working next;
    next.addFrom(w, 0, headEnd);
    next.addCode(ansi::kReset);
    next.addCode(colourCode(colour, bg, partBlinks));
    next.addFrom(w, pos + 1, end);
    next.addCode(ansi::kReset);
    next.addCode(colourCode(fg, bg, blink));
    next.addFrom(w, end + 1, w.bytes.size());
    w = std::move(next);
    // The scan goes on inside the coloured part, so pairs nested in it are coloured too; the
    // bytes from headEnd to the part's text are codes and cannot match.
    pos = headEnd;
  }

  MarkedText result;
  result.coded = w.bytes;
  for (size_t i = 0; i < w.bytes.size(); ++i) {
    if (w.isText[i] != kCode) result.visible += w.bytes[i];
  }
  return result;
}

}  // namespace console
