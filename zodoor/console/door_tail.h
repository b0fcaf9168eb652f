// The door kit's command tail and setup file: which files describe the visit, and the options
// that sysops know from door kits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace console {

// The bytes the caller's terminal is sent: found by the probe, or forced by an option.
enum class Charset { Probe, Cp437, Utf8 };

struct TailOptions {
  bool local = false;      // the word "LOCAL" in any case, or -L or -LOCAL
  std::string firstWord;   // the first word that is no option: a setup file or a drop file
  std::string dropFile;    // -D file
  int node = 0;            // -N n; 0 when not given
  int socket = -1;         // -SOCKET n; -1 when not given
  int maxMinutes = 0;      // -MAXTIME n; 0 when not given
  Charset charset = Charset::Probe;  // -CP437UTF8 or -CP437, the last one given
  std::string connect;     // -CONNECT [host:]port as written; empty when not given
  bool raw = false;        // -RAW: the caller's socket carries no telnet
};

// The tail's words, split at blanks and tabs. A word that starts with a double quote runs to the
// next one, blanks and all, and stands without its quotes ("C:\My Web"); one without its closing
// quote runs to the end of the tail. A quote inside a word is a character like any other.
std::vector<std::string_view> tailWords(std::string_view tail);

// Reads the tail's words; options start with "-" or "/", in any letter case. Unknown words and
// options with a missing or bad value are left out, except -CONNECT, whose value is kept as
// written for the caller to check.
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

}  // namespace console
