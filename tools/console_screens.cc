// Writes the bytes of a few door screens with the door console's screen model's view of each,
// for the end-to-end check that a real terminal emulator shows the same
// (tests/e2e/test_console_screens.py, which runs it). Usage: console_screens DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "zodoor/base/cp437.h"
#include "zodoor/console/display.h"
#include "zodoor/console/draw_box.h"
#include "zodoor/console/draw_line.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/input.h"
#include "zodoor/console/screen_model.h"
#include "zodoor/console/show_file.h"
#include "zodoor/door/screen_frame.h"

namespace console {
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

// The main menu's frame as the door draws it, its bar's text, a line of text and an open
// drop-down box, then a titled box crossed by a double line and two markup lines.
void drawFrame() {
  ClearScreen();
  screens::TitleRow();
  screens::ScreenTitle();
  screens::MenuRow();
  DisplayText({.text = " }C}alculations  }S}tats  }R}eports  }V}iew",
               .row = 2,
               .column = 3,
               .foreground = Colour::Black,
               .background = Colour::Cyan,
               .markup = true});
  screens::FrameLines();
  DisplayText({.text = "Some body text under the box",
               .row = 8,
               .column = 12,
               .foreground = Colour::Yellow});
  const std::string menu[] = {" }P}layers        ", " Planets(}B}BS)   "};
  screens::DropDownBox({.top = 3, .left = 5, .bottom = 8, .right = 22}, menu);
  DrawBox({.top = 10,
           .left = 30,
           .bottom = 16,
           .right = 60,
           .border = Border::Double,
           .foreground = Colour::LightCyan,
           .background = Colour::Blue,
           .fillForeground = Colour::LightGrey,
           .fillBackground = Colour::Blue,
           .fillChar = '\xB0',
           .shadow = Colour::Red,
           .title = "Titled",
           .titleForeground = Colour::Yellow,
           .titleBackground = Colour::Red});
  DrawLine({.row = 13,
            .column = 25,
            .length = 40,
            .direction = Direction::Horizontal,
            .style = LineStyle::Double,
            .foreground = Colour::LightRed,
            .background = Colour::Black});
  DisplayText({.text = "%{Kill Report?{ (Y/n) ",
               .row = 20,
               .column = 3,
               .foreground = Colour::White,
               .markup = true});
  DisplayText({.text = "({V{)iew *@dark@ %*|both| @a{b{c@d",
               .row = 21,
               .column = 3,
               .foreground = Colour::White,
               .markup = true});
}

struct Screen {
  const char* name;
  bool utf8;
  std::function<void(testing::FakeCaller&)> draw;
};

// Each screen's bytes as NAME.bin and the model as NAME.json in dir, beside the plain file that
// the paging screen shows.
void writeScreens(const fs::path& dir) {
  const fs::path plainFile = dir / "PLAIN.TXT";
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
         (void)GetInput({.text = "Enter @Opponents Name@: ",
                         .row = 21,
                         .column = 3,
                         .foreground = Colour::White,
                         .maxLength = 30,
                         .timeoutSeconds = 240,
                         .echo = true});
         ClearField({.row = 20, .column = 3, .width = 40});
       }},
      {"show_file", false,
       [&](testing::FakeCaller& caller) {
         caller.type("x");
         caller.type("\r", 1000);
         ShowFile(plainFile.string());
       }},
      {"bottom_row", false,
       [](testing::FakeCaller&) {
         ClearScreen();
         DisplayText({.text = std::string(80, '='),
                      .row = 1,
                      .column = 1,
                      .foreground = Colour::LightGreen});
         emit("\x1b[25;1f" + std::string(80, '#'));
         emit("\x1b[24;1f" + std::string(80, '-'));
       }},
  };
  for (const Screen& s : screens) {
    testing::FakeCaller caller;
    state().utf8 = s.utf8;
    s.draw(caller);
    std::ofstream(dir / (std::string(s.name) + ".bin"), std::ios::binary) << caller.sent();
    std::ofstream(dir / (std::string(s.name) + ".json"), std::ios::binary)
        << modelJson(screenModel(), s.utf8);
  }
}

}  // namespace
}  // namespace console

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
    std::fprintf(stderr, "Usage: console_screens DIR (an existing folder to write into)\n");
    return 2;
  }
  console::writeScreens(argv[1]);
  return 0;
}
