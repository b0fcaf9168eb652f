// The door kit's command tail and setup file: which files describe the visit, and the options
// that sysops know from door kits.
#pragma once

#include <string>
#include <string_view>

namespace door {

struct TailOptions {
  bool local = false;      // the word "LOCAL" in any case, or -L or -LOCAL
  std::string firstWord;   // the first word that is no option: a setup file or a drop file
  std::string dropFile;    // -D file
  int node = 0;            // -N n; 0 when not given
  int socket = -1;         // -SOCKET n; -1 when not given
  int maxMinutes = 0;      // -MAXTIME n; 0 when not given
  bool utf8 = false;       // -CP437UTF8
};

// Reads the tail's words; options start with "-" or "/", in any letter case. Unknown words and
// options with a missing or bad value are left out.
TailOptions parseTail(std::string_view tail);

// The door setup file: line 1 the drop file's path, then the BBS name and the sysop's first and
// last names. Missing lines are empty.
struct SetupFile {
  std::string dropPath;
  std::string bbsName;
  std::string sysopFirstName;
  std::string sysopLastName;
};

SetupFile parseSetupFile(std::string_view bytes);

}  // namespace door
