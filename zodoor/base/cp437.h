// Code page 437: the Unicode look-alike of each byte, and CP437 text turned into UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace cp437 {

// The Unicode code point that byte b shows as on a PC screen (control bytes 1..31 and 127 as
// their glyphs only when glyphs is true; otherwise they stay control characters).
char32_t toUnicode(unsigned char b, bool glyphs = false);
// CP437 bytes as UTF-8; control bytes (ESC, CR, LF, BEL, BS, ...) pass unchanged, or show as
// their glyphs when glyphs is true.
std::string toUtf8(std::string_view bytes, bool glyphs = false);
// Whether the process locale (LC_ALL, LC_CTYPE, LANG) asks for UTF-8.
bool localeIsUtf8();

}  // namespace cp437
