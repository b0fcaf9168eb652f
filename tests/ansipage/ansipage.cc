// The web page of any CP437 ANSI file, for the browser tests and the screenshots:
// ansipage FILE.ANS PAGE.HTM [TITLE]
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/web/page.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Usage: ansipage FILE.ANS PAGE.HTM [TITLE]\n");
    return 2;
  }
  const std::optional<std::string> ansi = dos::readFile(argv[1], 64 << 20);
  if (!ansi) {
    std::fprintf(stderr, "ansipage: %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  const std::string page = web::ansiPage(*ansi, {.title = argc > 3 ? argv[3] : argv[1]});
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out || std::fwrite(page.data(), 1, page.size(), out) != page.size() || std::fclose(out)) {
    std::fprintf(stderr, "ansipage: %s: %s\n", argv[2], std::strerror(errno));
    return 1;
  }
  return 0;
}
