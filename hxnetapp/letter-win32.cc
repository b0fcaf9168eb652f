// The letter's file on Windows, named by the Unicode characters of its CP437 glyphs (file names
// there are characters, not bytes); Windows file names ignore letter case, so opening the name
// replaces a file of any spelling and keeps the spelling it had.
#include "hxnetapp/letter.h"

#include <cstdio>

#include "hxnetapp/cp437.h"

namespace hx {
namespace {

std::wstring pathOf(const std::string& name) {
  std::wstring path;
  for (char c : name) path += static_cast<wchar_t>(cp437ToUnicode(static_cast<unsigned char>(c)));
  return path;
}

}  // namespace

std::FILE* createLetterFile(const std::string& name, bool) {
  return _wfopen(pathOf(name).c_str(), L"wb");
}

void removeLetterFile(const std::string& name, bool) { _wremove(pathOf(name).c_str()); }

}  // namespace hx
