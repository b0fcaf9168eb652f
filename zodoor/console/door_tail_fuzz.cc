// Fuzz target: the door kit's command tail and its setup file with any contents.
#include "tools/fuzz_input.h"
#include "zodoor/console/door_tail.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  console::parseTail(in.piece());
  console::parseSetupFile(in.rest());
  return 0;
}
