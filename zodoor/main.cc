// ZODOOR's entry point: the command tail picks the mode; unexpected errors end in the fatal report.
#include <new>
#include <string>
#include <string_view>

#include "zodoor/base/fatal.h"
#include "zodoor/modes.h"

int main(int argc, char** argv) {
  // The DOS command tail was one text; the words the shell split are joined back with blanks,
  // and a word holding a blank (a path such as C:\My Web) goes in double quotes, which the
  // tail's reader takes off again. A word that holds a quote already is a host's DOS-style tail
  // and stays as written.
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (i > 1) tail += ' ';
    const bool quoted = word.find_first_of(" \t") != word.npos && word.find('"') == word.npos;
    if (quoted) tail += '"';
    tail += word;
    if (quoted) tail += '"';
  }
  try {
    return modes::run(tail);
  } catch (const fatal::Error& e) {
    fatal::ReportError(e.code, e.line, e.note);
  } catch (const std::bad_alloc&) {
    fatal::ReportError(fatal::kOutOfMemory, 0);
  }
}
