// The letter to the network coordinator: its file name, its 31 lines and the nodelist entry.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "hxnetapp/application.h"

namespace hx {

// The base name when the sysop's name gives none that is safe to use.
constexpr char kDefaultBaseName[] = "Newhxnet";

// Up to 8 characters after the last blank of the sysop's name, or the default base name.
std::string applicationBaseName(std::string_view sysopName);

// The base name with ".NAP".
std::string applicationFileName(std::string_view sysopName);

// The age written after the birthdate, from its third and fourth characters and this year.
std::string ageFigure(std::string_view birthdate, int year);

// The ready-made nodelist entry for the new system.
std::string nodelistLine(const NodeApplication& application);

// The whole letter as DOS text (CR LF).
std::string applicationLetter(const NodeApplication& application, int year);

// Creates the letter, named applicationFileName, in the current directory, replacing one of the
// same name in any case; false with errno set when it cannot be written whole (a letter cut
// short is removed again).
bool writeApplicationFile(const NodeApplication& application, int year, bool utf8Names);

// The host's part (letter-posix.cc, letter-win32.cc): the letter's file in the current
// directory by its CP437 name, spelled as the host names files (utf8Names: the locale writes
// names in UTF-8). Creates or replaces it, also one of the same name in any letter case;
// nullptr with errno set when it cannot.
std::FILE* createLetterFile(const std::string& name, bool utf8Names);
// Deletes that file again.
void removeLetterFile(const std::string& name, bool utf8Names);
}  // namespace hx
