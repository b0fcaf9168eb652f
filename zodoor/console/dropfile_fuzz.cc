// Fuzz target: a drop file of any name with any contents. The input is the file's name, a NUL,
// then its bytes; the seeds name each kind the door reads.
#include <string>

#include "tools/fuzz_fatal.h"
#include "tools/fuzz_input.h"
#include "zodoor/console/dropfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const std::string name(in.piece());
  // The door reads no drop file past its limit, so none reaches the readers.
  if (in.rest().size() > console::dropfile::kMaxFileBytes) return 0;
  fuzz::allowingFatal([&] {
    if (auto info = console::dropfile::parse("/bbs/node1/" + name, in.rest()))
      fuzz::require(info->secondsLeft >= -1, "time left");
  });
  return 0;
}
