// The letter to the network coordinator: its file name, its 31 lines and the nodelist entry.
#pragma once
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

struct WrittenLetter {
  std::string fileName;  // as the closing screen names it
  std::string error;     // empty when the file was written
};

// Creates the letter in the current directory, replacing one of the same name in any case.
WrittenLetter writeApplicationFile(const NodeApplication& application, int year, bool utf8Names);

// The name under which the current directory already holds this file: the exact name, else a
// match ignoring letter case (a directory copied from DOS), else the name itself for a new file
// (letter-posix.cc).
std::string existingSpelling(const std::string& name);

}  // namespace hx
