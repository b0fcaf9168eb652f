// ZODOOR's entry point: the command tail picks the mode; unexpected errors end in the fatal report.
#include <new>
#include <string>

#include "zodoor/base/fatal.h"
#include "zodoor/modes.h"

int main(int argc, char** argv) {
  // The DOS command tail was one text; the words the shell split are joined back with blanks.
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  try {
    return modes::run(tail);
  } catch (const fatal::Error& e) {
    fatal::ReportError(e.code, e.line, e.note);
  } catch (const std::bad_alloc&) {
    fatal::ReportError(fatal::kOutOfMemory, 0);
  }
}
