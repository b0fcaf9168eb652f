// Fuzz target: a caller typing any keys through the whole door, from the main menu on, over the
// bundled sample league in a scratch directory, on a fake clock. The keys come half a second
// apart; the caller hangs up a minute after the last. X (which leaves the program) is left out.
// With FUZZ_SHOW set, what the caller was sent goes to standard output.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "tools/fuzz_fatal.h"
#include "tools/fuzz_input.h"
#include "zodoor/base/config.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/door/menu_main.h"
#include "zodoor/door/visit_settings.h"

namespace {

std::filesystem::path scratch;

bool enterScratchLeague() {
  char dir[] = "/tmp/visit_fuzz.XXXXXX";
  if (!mkdtemp(dir)) return false;
  scratch = dir;
  std::error_code error;
  std::filesystem::copy(std::filesystem::path(FUZZ_SOURCE_DIR) / "sample" / "league", scratch,
                        std::filesystem::copy_options::recursive, error);
  if (error || chdir(dir) != 0) return false;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  });
  return true;
}

// Every cursor position the door sends (ESC [ row ; column H or f) lies on the 80 by 25 screen.
bool positionsOnScreen(const std::string& sent) {
  for (size_t at = sent.find("\x1b["); at != std::string::npos; at = sent.find("\x1b[", at + 1)) {
    size_t end = sent.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || (sent[end] != 'H' && sent[end] != 'f')) continue;
    std::string numbers = sent.substr(at + 2, end - at - 2);
    size_t semicolon = numbers.find(';');
    int row = semicolon == 0 || numbers.empty() ? 1 : std::atoi(numbers.c_str());
    int column = semicolon == std::string::npos ? 1 : std::atoi(numbers.c_str() + semicolon + 1);
    if (column == 0) column = 1;
    if (row < 1 || row > 25 || column < 1 || column > 80) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = enterScratchLeague();
  if (!ready) std::abort();
  fuzz::Input in{data, size};
  console::testing::FakeCaller caller;
  console::State& state = console::state();
  state.local = true;
  int64_t at = 0;
  for (char key : in.rest()) {
    if (key == 'x' || key == 'X') continue;
    caller.type(std::string(1, key), at += 500);
  }
  caller.hangUpAtMs = at + 60000;
  fuzz::allowingFatal([] {
    try {
      visit::setSettings(config::readAll());
      menus::MainMenu();
    } catch (const console::testing::VisitEnded&) {
    }
  });
  fuzz::require(positionsOnScreen(caller.sent()), "cursor positions on the 80 by 25 screen");
  if (std::getenv("FUZZ_SHOW")) std::fwrite(caller.sent().data(), 1, caller.sent().size(), stdout);
  for (const char* report : {"PLAYREP.ANS", "PLANREP.ANS", "MILREP.ANS"}) unlink(report);
  return 0;
}
