// Fuzz target: ZODOOR.CFG of any contents, read by every reader of the configuration.
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tools/fuzz_fatal.h"
#include "tools/fuzz_input.h"
#include "zodoor/base/config.h"
#include "zodoor/base/dosfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The configuration is read by its bare name: the target works in a scratch directory.
  static char dir[] = "/tmp/config_fuzz.XXXXXX";
  static const bool inScratchDir = [] {
    if (!mkdtemp(dir) || chdir(dir) != 0) return false;
    std::atexit([] {
      unlink(config::kFileName);
      rmdir(dir);
    });
    return true;
  }();
  if (!inScratchDir) std::abort();
  fuzz::Input in{data, size};
  std::string_view bytes = in.rest();
  dos::writeOrFail(config::kFileName, bytes);
  // A file past the limit is refused whole, by the fatal path, before any line is read.
  if (bytes.size() > config::kMaxFileBytes) {
    bool refused = false;
    try {
      config::readLines(9);
    } catch (const fatal::Error& e) {
      refused = e.code == fatal::kOutOfMemory;
    }
    fuzz::require(refused, "a setup file past its limit refused");
    return 0;
  }
  fuzz::allowingFatal([] { config::readAll(); });
  fuzz::allowingFatal([] { config::readDirectories(); });
  fuzz::allowingFatal([] {
    for (int count : {9, 10, 20}) fuzz::require(config::readLines(count).size() == size_t(count), "lines read");
  });
  return 0;
}
