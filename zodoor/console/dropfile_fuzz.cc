// Fuzz target: every kind of drop file with any contents.
#include <string>

#include "tools/fuzz_fatal.h"
#include "tools/fuzz_input.h"
#include "zodoor/console/dropfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {
      "PCBOARD.SYS", "USERS.SYS",    "DOOR.SYS",   "DOOR32.SYS", "CALLINFO.BBS", "DORINFO1.DEF",
      "dorinfo9.def", "SFDOORS.DAT", "USERINFO.DAT", "GTUSER.BBS", "TRIBBS.SYS",  "OTHER.TXT",
  };
  fuzz::Input in{data, size};
  const char* name = kNames[in.byte() % (sizeof kNames / sizeof *kNames)];
  fuzz::allowingFatal([&] {
    if (auto info = console::dropfile::parse(std::string("/bbs/node1/") + name, in.rest()))
      fuzz::require(info->secondsLeft >= -1, "time left");
  });
  return 0;
}
