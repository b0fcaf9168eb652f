// The menus' boxes, prompts and menu bar byte for byte, and the shared drop-down routine's keys
// against a scripted caller.
#include "zodoor/door/menu_drop_down.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/markup.h"
#include "zodoor/console/screen_model.h"
#include "zodoor/door/menu_calculations.h"
#include "zodoor/door/menu_main.h"
#include "zodoor/door/menu_reports.h"
#include "zodoor/door/menu_stats.h"
#include "zodoor/door/menu_view.h"

namespace menus {
namespace {

using console::testing::FakeCaller;
using console::testing::VisitEnded;

// What a text with markup looks like on the line, in foreground fg on background bg.
std::string coded(const std::string& text, int fg, int bg) {
  return console::markUp(text, fg, bg, false, true).coded;
}

// The main menu's frame, which these menus never draw again.
void noFrame() {}

unsigned char cellAt(int row, int column) {
  return console::cellAt(console::screenModel(), row, column).ch;
}

TEST(DropDownMenus, BoxRowsPromptAndBoxCorners) {
  struct Case {
    const char* name;
    const DropDown& menu;
    std::vector<std::string> rows;
    std::string prompt;
    struct {
      int left, bottom, right;
    } box;  // hanging from row 3
  } cases[] = {
      {"Stats",
       StatsMenu(),
       {" }M}ilitary     ", " }P}layers      ", " Planets(}B}BS) "},
       "({M{)ilitary, ({P{)layer, Planet({B{)bs, E({x{)it ",
       {13, 7, 28}},
      {"Reports",
       ReportsMenu(),
       {" }M}ilitary Report     ", " }P}layers Report      ", " Planets(}B}BS) Report "},
       "({M{)ilitary Reports, ({P{)layer Reports, Planet({B{)bs Reports, E({x{)it ",
       {22, 7, 44}},
      {"View",
       ViewMenu(),
       {" }P}layers        ", " Planets(}B}BS)   ", " Spy (}D})atabase ", " (}L})eague Stats "},
       "({P{)layers, Planets({B{)bs, Spy ({D{)atabase, ({L{)eague Stats, E({x{)it ",
       {5, 8, 22}},
      {"Calculations",
       CalculationsMenu(),
       {" }E}nter Opponent Name ", " }L}ist Players        ", " }C}alculator          "},
       "({E{)nter Opponents Name, ({L{)ist Players, ({C{)alculator, E({x{)it ",
       {33, 7, 55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCaller caller;
    caller.type("x");
    EXPECT_EQ(RunDropDown(c.menu, "", noFrame), std::nullopt);
    const std::string sent = caller.sent();
    for (const std::string& row : c.rows)
      EXPECT_NE(sent.find(coded(row, 0, 3)), std::string::npos) << row;
    EXPECT_NE(sent.find(coded(c.prompt, 15, 0)), std::string::npos);
    // The box was drawn before X cleared the rows below the title bars; its bottom right
    // corner and shadow stay only in the bytes, so the corners are read from a second drawing.
    console::resetScreen(console::screenModel());
    DropDownBox(c.menu);
    EXPECT_EQ(cellAt(3, c.box.left), 0xDA);
    EXPECT_EQ(cellAt(3, c.box.right), 0xBF);
    EXPECT_EQ(cellAt(c.box.bottom, c.box.left), 0xC0);
    EXPECT_EQ(cellAt(c.box.bottom, c.box.right), 0xD9);
  }
}

TEST(MainMenu, MenuBarAndPrompt) {
  FakeCaller caller;
  EXPECT_THROW(MainMenu(), VisitEnded);  // no keys: the caller hangs up at the prompt
  const std::string sent = caller.sent();
  EXPECT_NE(
      sent.find(coded("     }V}iew    }S}tats    }R}eports    }C}alculations   }H}elp", 0, 3)),
      std::string::npos);
  EXPECT_NE(sent.find(coded(
                "({V{)iew, ({S{)tats, ({R{)eports, ({C{)alculations, ({H{)elp, E({x{)it ", 15, 0)),
            std::string::npos);
}

// A small menu of test entries, one for each way an entry can end. N and T stand for an action
// with a prompt of its own, whose last answer the menu takes as its next key.
int ran = 0;
void count(Redraw) { ++ran; }
std::string answerC() {
  ++ran;
  return "c";
}
std::string answerBlankS() { return " s"; }

constexpr Entry kEntries[] = {
    {.key = 'A',
     .box = {"", "gain"},
     .prompt = {"", "gain"},
     .action = count,
     .then = Then::AskAgain},
    {.key = 'c', .box = {"", "lose"}, .prompt = {"", "lose"}, .action = count},
    {.key = 'N', .answering = answerC},
    {.key = 'T', .answering = answerBlankS},
    {.key = 'S', .action = count, .then = Then::HandOver},
};
constexpr DropDown kMenu{.left = 2, .entries = kEntries};

TEST(RunDropDown, EachWayAnEntryEnds) {
  struct Case {
    const char* keys;
    std::optional<char> next;
    int actions;
    int prompts;
    const char* keysLater = "";  // typed a second later, after the menu has waited
  } cases[] = {
      // An entry that closes the menu, in either letter case.
      {"c", std::nullopt, 1, 1},
      {"C", std::nullopt, 1, 1},
      // One that asks again.
      {"aac", std::nullopt, 3, 3},
      // The leave key, and keys without meaning, which ask again: the prompt is drawn again once
      // the caller stops typing, so a burst of them draws it once.
      {"x", std::nullopt, 0, 1},
      {"q", std::nullopt, 0, 2, "x"},
      {"qz", std::nullopt, 0, 2, "x"},
      {"qzx", std::nullopt, 0, 1},
      // A letter of another main-menu entry is handed over, only the letters given; the menu's
      // own entry of a letter comes first.
      {"v", 'V', 0, 1},
      {"r", std::nullopt, 0, 2, "x"},
      {"s", 'S', 1, 1},
      // N's last answer "c" is the next key, unasked; T's " s", blanks kept, is none, and the
      // prompt that T's screen drew over comes again at once.
      {"n", std::nullopt, 2, 1},
      {"tx", std::nullopt, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FakeCaller caller;
    caller.type(c.keys);
    caller.type(c.keysLater, 1000);
    ran = 0;
    std::optional<char> next;
    EXPECT_NO_THROW(next = RunDropDown(kMenu, "VC", noFrame));
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(ran, c.actions);
    int prompts = 0;
    const std::string sent = caller.sent();
    const std::string prompt = coded("({A{)gain, ({c{)lose, E({x{)it ", 15, 0);
    for (size_t at = sent.find(prompt); at != std::string::npos; at = sent.find(prompt, at + 1))
      ++prompts;
    EXPECT_EQ(prompts, c.prompts);
  }
}

}  // namespace
}  // namespace menus
