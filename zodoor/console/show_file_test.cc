// ShowFile: missing files, cursor-moving screens, plain files paged every 21 lines.
#include "zodoor/console/show_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "tests/support/scratch_test.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/console/colour.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/screen_model.h"

namespace console {
namespace {

using testing::FakeCaller;
namespace fs = std::filesystem;

const std::string R = "\x1b[0m";
const std::string kPagePrompt = "to Continue or (";

class ShowFileTest : public testsupport::ScratchDirTest {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path path = fs::path(dir_) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // A plain file of n numbered lines.
  std::string plainFile(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    return write("PLAIN.TXT", bytes);
  }
};

size_t count(const std::string& haystack, const std::string& needle) {
  size_t n = 0;
  for (size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + 1)) {
    ++n;
  }
  return n;
}

TEST_F(ShowFileTest, MissingFileTellsAndWaitsTwoSeconds) {
  FakeCaller caller;
  ShowFile("  " + (fs::path(dir_) / "NOPE.ANS").string() + "  ");
  EXPECT_EQ(caller.sent(), "\r\n\x1b[2;32f" + colourCode(12, 0) + "File not found!" + R + "\a\r\n");
  EXPECT_EQ(caller.slept, 1977);
  EXPECT_EQ(state().CursorRow, 3);
}

// A file that is there but cannot be shown (a folder, one past the size a screen file may
// have) is not found for the caller, as a missing one is, and named for the sysop with the
// reason; a missing file is no news to the sysop.
TEST_F(ShowFileTest, AFileThatIsThereButNotShownIsNamedForTheSysop) {
  const fs::path folder = fs::path(dir_) / "HELP.ANS";
  fs::create_directory(folder);
  const std::string large = write("ZODOOR.ANS", "");
  fs::resize_file(large, (16 << 20) + 1);
  struct Case {
    std::string path, told;
  };
  const Case cases[] = {
      {(fs::path(dir_) / "NOPE.ANS").string(), ""},
      {folder.string(), dos::fullPath(folder.string()) + ": " + dos::failureReason(EISDIR)},
      {large, dos::fullPath(large) + ": the file is too large"},
  };
  for (const Case& c : cases) {
    FakeCaller caller;
    ::testing::internal::CaptureStderr();
    ShowFile(c.path);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              c.told.empty() ? "" : "zodoor: " + c.told + "\n")
        << c.path;
    EXPECT_EQ(caller.sent(),
              "\r\n\x1b[2;32f" + colourCode(12, 0) + "File not found!" + R + "\a\r\n")
        << c.path;
  }
}

TEST_F(ShowFileTest, NameIsTrimmedAndFoundInAnyCase) {
  FakeCaller caller;
  write("help.ans", "Help\r\n");
  caller.type("\r");
  ShowFile(" " + (fs::path(dir_) / "HELP.ANS").string() + " ");
  EXPECT_NE(caller.sent().find(std::string("Help\0\r\n", 7)), std::string::npos);
}

TEST_F(ShowFileTest, CursorMovingScreenIsSentWhole) {
  FakeCaller caller;
  std::string file = write("PIC.ANS", "\x1b[2;5fA\r\nB\x1b[a\r\n\x1b[0mC");
  caller.type("\r");
  ShowFile(file);
  const std::string clear = colourCode(15, 0) + "\x1b[2J\x1b[H";
  ASSERT_GE(caller.flushed().size(), 1u);
  const std::string screen = clear + "\x1b[2;5fAB\x1b[a\x1b[0mC" + std::string(1, '\0');
  EXPECT_EQ(caller.flushed()[0].substr(0, screen.size() + 7), screen + "\x1b[23;1f");
  EXPECT_EQ(state().CursorRow, 3);  // the number of lines, kept through the Enter pause
  EXPECT_EQ(count(caller.sent(), kPagePrompt), 0u);
}

// The whole file decides, a move anywhere in it (here across the pieces it is read in) as one at
// its start, and a changed file is looked at again; colour codes alone are no move.
TEST_F(ShowFileTest, AMoveAnywhereMakesTheScreenMove) {
  for (size_t at : {size_t{0}, size_t{64 * 1024 - 1}, size_t{64 * 1024 - 2}, size_t{200000}}) {
    SCOPED_TRACE(at);
    FakeCaller caller;
    std::string bytes;
    while (bytes.size() < at) bytes += "\x1b[1;33mYellow\r\n";
    bytes.resize(at, 'x');
    const std::string file = write("BIG.ANS", bytes + "\x1b[S\r\nend\r\n");
    caller.type(std::string(200, '\r'));
    ShowFile(file);
    EXPECT_EQ(count(caller.sent(), kPagePrompt), 0u);
    caller.clearSent();
    std::string lines;
    for (int i = 0; i < 30; ++i) lines += "\x1b[5mline\r\n";
    write("BIG.ANS", bytes + lines);
    caller.type(std::string(20000, '\r'));
    ShowFile(file);
    EXPECT_GT(count(caller.sent(), kPagePrompt), 0u);
  }
}

// A screen written just now may be written again within the same tick of the file system's clock
// at the same size, and keep its stamp: what it was found to be is not kept for it.
TEST_F(ShowFileTest, AScreenWrittenJustNowIsLookedAtAgain) {
  std::string lines;
  for (int i = 0; i < 30; ++i) lines += "line\r\n";
  const fs::file_time_type now = fs::file_time_type::clock::now();
  struct Case {
    const char* end;
    bool paged;
  } cases[] = {{"\x1b[S", false}, {"abc", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    FakeCaller caller;
    const std::string file = write("BULL.ANS", lines + c.end);
    fs::last_write_time(file, now);
    caller.type(std::string(20, '\r'));
    ShowFile(file);
    EXPECT_EQ(count(caller.sent(), kPagePrompt) > 0, c.paged);
  }
}

TEST_F(ShowFileTest, PlainFilePagesEvery21Lines) {
  struct Case {
    int lines;
    std::string keys;
    size_t pagePrompts;
    int lastLineShown;
  } cases[] = {
      {50, "x\r\r", 2, 50},                       // any key but E goes on, Enter too
      {50, "e\r", 1, 21},                         // E stops the file
      {50, "E\r", 1, 21},   {50, " E\r", 2, 42},  // one key a page: the blank goes on, the E stops
      {21, "x\r", 1, 21},   {20, "\r", 0, 20},
  };
  for (const Case& cs : cases) {
    FakeCaller caller;
    std::string file = plainFile(cs.lines);
    caller.type(cs.keys);
    ShowFile(file);
    std::string sent = caller.sent();
    EXPECT_EQ(count(sent, kPagePrompt), cs.pagePrompts) << cs.lines << " " << cs.keys;
    std::string last = "line " + std::to_string(cs.lastLineShown) + std::string("\0\r\n", 3);
    EXPECT_NE(sent.find(last), std::string::npos) << cs.lines << " " << cs.keys;
    EXPECT_EQ(sent.find("line " + std::to_string(cs.lastLineShown + 1) + std::string(1, '\0')),
              std::string::npos);
    // The closing Enter pause always follows, and the keys are all used.
    EXPECT_NE(sent.find("to Continue " + R), std::string::npos);
    EXPECT_TRUE(caller.keys.empty()) << cs.lines << " " << cs.keys;
  }
}

TEST_F(ShowFileTest, PageOnTheScreen) {
  FakeCaller caller;
  std::string file = plainFile(30);
  caller.type("x\r");
  ShowFile(file);
  // The second page: lines 22..30 from the top of a cleared screen.
  auto rowStarts = [](int row, const std::string& text) {
    std::string s;
    for (size_t i = 0; i < text.size(); ++i)
      s += static_cast<char>(cellAt(screenModel(), row, 1 + i).ch);
    return s == text;
  };
  EXPECT_TRUE(rowStarts(1, "line 22 "));
  EXPECT_TRUE(rowStarts(9, "line 30 "));
  EXPECT_TRUE(rowStarts(10, "        "));
  EXPECT_TRUE(rowStarts(23, "   "));  // the Enter pause erased its row again
  // The page prompt's key does not move to the next line: the screen is cleared at once.
  const std::string prompt = "\x1b[1;31;40m) to Exit " + R;
  EXPECT_NE(caller.sent().find(prompt + "\x1b[1;37;40m\x1b[2J"), std::string::npos);
}

}  // namespace
}  // namespace console
