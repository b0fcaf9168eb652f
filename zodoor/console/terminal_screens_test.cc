// Writes the bytes of a few door screens with the screen model's view of them, for the
// end-to-end check that a real terminal emulator shows the same
// (tests/e2e/test_console_screens.py). Runs only when ZODOOR_SCREEN_DIR names the directory to
// write to.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "zodoor/base/cp437.h"
#include "zodoor/console/display.h"
#include "zodoor/console/draw_box.h"
#include "zodoor/console/draw_line.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/input.h"
#include "zodoor/console/screen_model.h"
#include "zodoor/console/show_file.h"

namespace door {
namespace {

namespace fs = std::filesystem;

// The model as JSON: rows of [code point, foreground, background, blink] cells.
std::string modelJson(const ScreenModel& s, bool utf8) {
  std::string json = "{\"encoding\": \"";
  json += utf8 ? "utf-8" : "cp437";
  json += "\", \"cursor\": [" + std::to_string(s.row) + ", " + std::to_string(s.column) + "], ";
  json += "\"rows\": [";
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    json += row > 1 ? ",\n[" : "\n[";
    for (int col = 1; col <= ScreenModel::kColumns; ++col) {
      Cell c = cellAt(s, row, col);
      if (col > 1) json += ",";
      json += "[" + std::to_string(static_cast<uint32_t>(cp437::toUnicode(c.ch))) + "," +
              std::to_string(c.fg) + "," + std::to_string(c.bg) + "," + (c.blink ? "1" : "0") + "]";
    }
    json += "]";
  }
  return json + "]}\n";
}

void drawFrame() {
  ClearScreen(0);
  DrawBox(1, 1, 1, 80, 0, 15, 1, 15, 1, ' ', -1, "", 0, 0);
  DisplayText("Zor Stats (The Door) v1.21", 15, 1, 0, 0, 1, 0, 0, 1, 0, 0);
  DrawBox(2, 2, 2, 80, 0, 15, 3, 15, 3, ' ', -1, "", 0, 0);
  DisplayText(" }C}alculations  }S}tats  }R}eports  }V}iew", 0, 3, 0, 0, 2, 3, 0, 0, 0, 1);
  DrawLine(3, 1, 21, "V", 0, 1, 0, 0, 0, 7);
  DrawLine(22, 2, 79, "H", 0, 1, 0, 0, 0, 7);
  DrawLine(3, 80, 21, "V", 0, 1, 0, 0, 0, 7);
  DisplayText("Some body text under the box", 14, 0, 0, 0, 8, 12, 0, 0, 0, 0);
  DrawBox(3, 5, 8, 22, 1, 0, 3, 3, 3, ' ', 7, "", 0, 0);
  DisplayText(" }P}layers        ", 0, 3, 0, 0, 4, 6, 0, 0, 0, 1);
  DisplayText(" Planets(}B}BS)   ", 0, 3, 0, 0, 5, 6, 0, 0, 0, 1);
  DrawBox(10, 30, 16, 60, 2, 11, 1, 7, 1, '\xB0', 4, "Titled", 14, 4);
  DrawLine(13, 25, 40, "H", 0, 2, 0, 0, 12, 0);
  DisplayText("%{Kill Report?{ (Y/n) ", 15, 0, 0, 0, 20, 3, 0, 0, 0, 1);
  DisplayText("({V{)iew *@dark@ %*|both| @a{b{c@d", 15, 0, 0, 0, 21, 3, 0, 0, 0, 1);
}

struct Screen {
  const char* name;
  bool utf8;
  std::function<void(testing::FakeCaller&)> draw;
};

TEST(TerminalScreens, WriteForTheEmulator) {
  const char* dir = std::getenv("ZODOOR_SCREEN_DIR");
  if (!dir) GTEST_SKIP() << "ZODOOR_SCREEN_DIR not set";
  const fs::path plainFile = fs::path(dir) / "PLAIN.TXT";
  {
    std::ofstream out(plainFile, std::ios::binary);
    for (int i = 1; i <= 30; ++i) out << "Plain line " << i << "\r\n";
  }
  const Screen screens[] = {
      {"frame", false, [](testing::FakeCaller&) { drawFrame(); }},
      {"frame_utf8", true, [](testing::FakeCaller&) { drawFrame(); }},
      {"prompt", false,
       [](testing::FakeCaller& caller) {
         drawFrame();
         caller.type("Bobx\x7f\x1b[A\r");
         GetInput(30, 240, 15, 0, 0, "Enter @Opponents Name@: ", 15, 0, 21, 3, 1);
         ClearField(20, 3, 40, 0);
       }},
      {"show_file", false,
       [&](testing::FakeCaller& caller) {
         caller.type("x");
         caller.type("\r", 1000);
         ShowFile(plainFile.string(), 1, 1);
       }},
      {"bottom_row", false,
       [](testing::FakeCaller&) {
         ClearScreen(0);
         DisplayText(std::string(80, '='), 10, 0, 0, 0, 1, 1, 0, 0, 0, 0);
         emit("\x1b[25;1f" + std::string(80, '#'));
         emit("\x1b[24;1f" + std::string(80, '-'));
       }},
  };
  for (const Screen& s : screens) {
    testing::FakeCaller caller;
    state().utf8 = s.utf8;
    s.draw(caller);
    std::ofstream(fs::path(dir) / (std::string(s.name) + ".bin"), std::ios::binary)
        << caller.sent();
    std::ofstream(fs::path(dir) / (std::string(s.name) + ".json"), std::ios::binary)
        << modelJson(screenModel(), s.utf8);
  }
}

}  // namespace
}  // namespace door
