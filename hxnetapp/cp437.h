// The PC character set of the local screen: CP437 glyphs to UTF-8 and back.
#pragma once
#include <string>

namespace hx {

// Unicode look-alike of a CP437 glyph (NUL shows as a blank).
char32_t cp437ToUnicode(unsigned char glyph);

// Appends the UTF-8 form of a CP437 glyph.
void appendUtf8Glyph(std::string& out, unsigned char glyph);

// CP437 code of a Unicode character, or '?' when the code page has none.
unsigned char cp437FromUnicode(char32_t code);

}  // namespace hx
