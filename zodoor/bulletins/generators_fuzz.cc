// Fuzz target: the three bulletin generators on a whole league of any contents, written into a
// scratch directory: node list, route list, the five player lists, planet and spy files.
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/fuzz_fatal.h"
#include "tools/fuzz_input.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/bulletins/league_bulletin.h"
#include "zodoor/bulletins/progress.h"
#include "zodoor/bulletins/route_bulletin.h"
#include "zodoor/bulletins/spy_generator.h"

namespace {

// The league's files in the order the input gives them; each comes with a two-byte length,
// and an empty one is left out (a missing file).
const char* const kFiles[] = {
    "ZONODES.DAT",    "ROUTES.LST",     "G/PLYSCORE.TXT", "G/PLYREG.TXT", "G/PLYWORTH.TXT",
    "G/SCOREREG.TXT", "G/WORTHREG.TXT", "G/PLANET.ZOR",   "G/SPY.ZO",
};

const char* const kOutputs[] = {"ZODOOR.ASC", "ZODOOR.ANS", "ROUTES.ASC", "ROUTES.ANS",
                                "SPYDATA.ASC", "SPYDATA.ANS", "SPYDATA.DAT", "DFRAME.ERR"};

std::string scratch;

void removeLeague() {
  for (const char* name : kFiles) unlink(name);
  for (const char* name : kOutputs) unlink(name);
  unlink("ZODOOR.CFG");
  rmdir("G");
  rmdir(scratch.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    char dir[] = "/tmp/generators_fuzz.XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) return false;
    scratch = dir;
    std::atexit(removeLeague);
    return ::mkdir("G", 0777) == 0;
  }();
  if (!ready) std::abort();
  fuzz::Input in{data, size};
  const bool v950 = in.byte() & 1;
  for (const char* name : kFiles) {
    size_t length = in.byte() | static_cast<size_t>(in.byte()) << 8;
    std::string_view bytes = in.take(length);
    unlink(name);
    if (!bytes.empty()) dos::writeOrFail(name, bytes);
  }
  dos::writeOrFail("ZODOOR.CFG", std::string("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n.\r\nG\r\nG\r\n"
                                             "40\r\n150\r\n300\r\n12.5\r\n25\r\n8\r\n2\r\n100\r\n") +
                                     (v950 ? "950\r\n" : "960\r\n"));
  const auto ignore = [](std::string_view) {};
  const bulletins::Progress progress{.clear = [] {},
                                     .color = [](int) {},
                                     .moveTo = [](int, int) {},
                                     .print = ignore,
                                     .printLine = ignore,
                                     .printColouredLine = [](auto) {},
                                     .starting = ignore,
                                     .updating = ignore};
  fuzz::allowingFatal([&] { bulletins::writeLeagueBulletins(progress); });
  fuzz::allowingFatal([&] { bulletins::writeRouteBulletin(progress); });
  fuzz::allowingFatal([&] { bulletins::writeSpyDatabase(progress); });
  return 0;
}
