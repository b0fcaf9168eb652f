// The letter's file on POSIX: its name's bytes, or its glyphs in UTF-8, in the spelling a
// DOS-style directory already uses.
#include "hxnetapp/letter.h"

#include <cstdio>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include "hxnetapp/cp437.h"

namespace hx {
namespace {

// The name under which the current directory already holds this file: the exact name, else a
// match ignoring letter case (a directory copied from DOS), else the name itself for a new file.
std::string existingSpelling(const std::string& name) {
  struct stat exact {};
  if (stat(name.c_str(), &exact) == 0) return name;
  DIR* directory = opendir(".");
  if (directory == nullptr) return name;
  std::string found = name;
  while (dirent* entry = readdir(directory)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(directory);
  return found;
}

std::string pathOf(const std::string& name, bool utf8Names) {
  if (!utf8Names) return existingSpelling(name);
  std::string glyphs;
  for (char c : name) appendUtf8Glyph(glyphs, static_cast<unsigned char>(c));
  return existingSpelling(glyphs);
}

}  // namespace

std::FILE* createLetterFile(const std::string& name, bool utf8Names) {
  return std::fopen(pathOf(name, utf8Names).c_str(), "wb");
}

void removeLetterFile(const std::string& name, bool utf8Names) {
  std::remove(pathOf(name, utf8Names).c_str());
}

}  // namespace hx
