// The web pages' cell font: code page 437 in 8 by 16 pixel cells, to embed in a page.
#pragma once

#include <string_view>

namespace web {

// The font's WOFF2 bytes in base64 (cell_font.cc is made by scripts/mkfont437.py).
std::string_view cellFontWoff2Base64();

}  // namespace web
