// Tests of DOS text lines, path joining and the case-insensitive file look-up.
#include "zodoor/base/dosfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "tests/support/scratch_test.h"
#include "zodoor/base/dosfile_host.h"
#include "zodoor/base/fatal.h"

namespace {

TEST(DosFileTest, SplitLines) {
  struct Case {
    std::string in;
    std::vector<std::string> want;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\rb\r\n", {"a\rb"}},
      {std::string("n\0ul\r\n", 6), {std::string("n\0ul", 4)}},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::splitLines(c.in), c.want) << c.in;
}

class TempDir : public testsupport::ScratchDirTest {
 protected:
  void touch(const std::string& name, const std::string& bytes = "x") {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
};

TEST_F(TempDir, JoinPathFindsTheFileInAnyCase) {
  std::filesystem::create_directory(dir_ + "/Game");
  touch("Game/plyworth.txt", "worth");
  EXPECT_EQ(dos::readFile(dos::joinPath(dir_ + "\\GAME", "PLYWORTH.TXT"), 1024), "worth");
  EXPECT_EQ(dos::readFile(dos::joinPath(dir_ + "/Game/", "plyworth.txt"), 1024), "worth");
  EXPECT_FALSE(dos::exists(dos::joinPath(dir_ + "\\Game", "BBSREG.ANS")));
}

TEST_F(TempDir, AppendReadAndRemove) {
  std::string path = dir_ + "/OUT.TXT";
  dos::appendOrFail(path, "one\r\n");
  dos::appendOrFail(path, "two\r\n");
  EXPECT_EQ(dos::readFile(path, 1024), "one\r\ntwo\r\n");
  dos::writeOrFail(path, "new");
  EXPECT_EQ(dos::readFileOrFail(path, 1024), "new");
  dos::removeIfExists(path);
  dos::removeIfExists(path);  // a second time is not an error
  EXPECT_FALSE(dos::readFile(path, 1024));
}

// Read in pieces, a file gives the lines that splitLines cuts from it whole, each piece ending
// just after a line end or at the file's end: also with a line longer than the buffer, a CR LF
// that a piece boundary falls between, and a last line without its end. One buffer serves
// every file in turn.
TEST_F(TempDir, PiecesOfLinesAreTheLinesOfTheWholeFile) {
  const std::string longLine(200 * 1024, 'x');
  std::string crAtBoundary = std::string(65535, 'a') + "\r\nb\r\n";
  std::string manyLines;
  for (int i = 0; i < 20000; ++i) manyLines += "line " + std::to_string(i) + "\r\n";
  const std::string files[] = {"",
                               "one\r\ntwo\nthree",
                               "a\rb\r\n\r\n",
                               crAtBoundary,
                               manyLines,
                               "short\r\n" + longLine + "\r\nafter\r\n" + longLine};
  dos::LineBuffer buffer;
  for (const std::string& bytes : files) {
    touch("LIST.TXT", bytes);
    std::string joined;
    std::vector<std::string> lines;
    dos::forEachPieceOfLinesOrFail(dir_ + "/list.txt", 1 << 24, buffer,
                                   [&](std::string_view piece) {
                                     EXPECT_FALSE(piece.empty());
                                     if (joined.size() + piece.size() < bytes.size()) {
                                       EXPECT_EQ(piece.back(), '\n');
                                     }
                                     joined += piece;
                                     for (std::string& line : dos::splitLines(piece))
                                       lines.push_back(std::move(line));
                                   });
    EXPECT_EQ(joined, bytes);
    EXPECT_EQ(lines, dos::splitLines(bytes)) << bytes.substr(0, 20);
  }
}

TEST_F(TempDir, ReplaceWholeLeavesTheNewFileAndNoScratch) {
  const std::string path = dir_ + "/PAGE.HTM";
  ASSERT_TRUE(dos::replaceWhole(path, "first"));
  ASSERT_TRUE(dos::replaceWhole(path, "second"));
  EXPECT_EQ(dos::readFile(path, 1024), "second");
  EXPECT_FALSE(dos::exists(path + ".tmp"));
  errno = 0;
  EXPECT_FALSE(dos::replaceWhole(dir_ + "/no/such/dir/PAGE.HTM", "x"));
  EXPECT_EQ(errno, ENOENT);
  // A folder in the file's place cannot be replaced; the scratch file goes again.
  std::filesystem::create_directory(dir_ + "/INDEX.HTM");
  touch("INDEX.HTM/inside");
  EXPECT_FALSE(dos::replaceWhole(dir_ + "/INDEX.HTM", "x"));
  EXPECT_NE(errno, 0);
  EXPECT_FALSE(dos::exists(dir_ + "/INDEX.HTM.tmp"));
}

// Each reader's limit holds however large the file: one byte past it is refused, unread, and the
// fatal path notes which file for the sysop.
TEST_F(TempDir, ReadsStopAtTheirLimit) {
  const std::string path = dir_ + "/big.txt";
  dos::writeOrFail(path, std::string(100, 'x') + "\r\n" + std::string(100, 'y'));
  EXPECT_EQ(dos::readFile(path, 202)->size(), 202u);
  errno = 0;
  EXPECT_FALSE(dos::readFile(path, 201));
  EXPECT_EQ(errno, EFBIG);
  EXPECT_EQ(dos::failureReason(EFBIG), "the file is too large");
  EXPECT_FALSE(dos::readFile(path, 0));
  dos::LineBuffer buffer;
  size_t seen = 0;
  dos::forEachPieceOfLinesOrFail(path, 202, buffer, [&](std::string_view p) { seen += p.size(); });
  EXPECT_EQ(seen, 202u);
  for (bool whole : {false, true}) {
    try {
      if (whole) {
        dos::readFileOrFail(path, 10);
      } else {
        dos::forEachPieceOfLinesOrFail(path, 201, buffer, [](std::string_view) {});
      }
      FAIL();
    } catch (const fatal::Error& e) {
      EXPECT_EQ(e.code, fatal::kOutOfMemory);
      EXPECT_EQ(e.note, path + ": the file is too large");
    }
  }
}

// A replacing file is written beside the old one, which another node may be reading meanwhile:
// that reader goes on reading the old bytes whole, and opened again after the replace it reads
// the new ones. A stale new file is written over, and one never put in place goes away.
TEST_F(TempDir, ReplacingFilePutsTheWholeNewFileInPlaceWhileTheOldIsRead) {
  touch("bull.ans", "old bulletin\r\n");
  const std::string path = dir_ + "/BULL.ANS";
  std::optional<dos::host::ReadingFile> reader = dos::host::openForReading(dir_ + "/bull.ans");
  ASSERT_TRUE(reader.has_value());
  touch("bull.ans.NEW", "left by a killed run");
  {
    dos::ReplacingFile file(path);
    file.appendOrFail("new ");
    file.appendOrFail("bulletin\r\n");
    EXPECT_EQ(dos::readFile(path, 1024), "old bulletin\r\n");
    file.replaceOrFail();
  }
  std::string old(64, '\0');
  const std::optional<size_t> got = dos::host::readFull(*reader, old);
  dos::host::closeReading(*reader);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(old.substr(0, *got), "old bulletin\r\n");
  EXPECT_EQ(dos::readFile(path, 1024), "new bulletin\r\n");
  EXPECT_FALSE(dos::exists(dir_ + "/bull.ans.NEW"));

  {
    dos::ReplacingFile abandoned(path);
    abandoned.appendOrFail("cut off");
  }
  EXPECT_EQ(dos::readFile(path, 1024), "new bulletin\r\n");
  EXPECT_FALSE(dos::exists(dir_ + "/bull.ans.NEW"));
  dos::ReplacingFile empty(dir_ + "/EMPTY.ANS");
  empty.replaceOrFail();
  EXPECT_EQ(dos::readFile(dir_ + "/EMPTY.ANS", 1024), "");
}

// A bulletin that cannot be replaced ends the program noting for the sysop which file it is:
// the new file when a folder holds its temporary name, the bulletin when a folder holds its own.
TEST_F(TempDir, ReplacingFileFailuresNoteTheFile) {
  for (const char* folder : {"ZODOOR.ASC.NEW", "ZODOOR.ANS"}) {
    std::filesystem::create_directory(dir_ + "/" + folder);
    touch(std::string(folder) + "/inside");
  }
  struct Case {
    std::string bulletin, named;
  };
  for (const Case& c : {Case{dir_ + "/ZODOOR.ASC", dir_ + "/ZODOOR.ASC.NEW"},
                        Case{dir_ + "/ZODOOR.ANS", dir_ + "/ZODOOR.ANS"}}) {
    try {
      dos::ReplacingFile file(c.bulletin);
      file.appendOrFail("bulletin");
      file.replaceOrFail();
      FAIL() << c.bulletin;
    } catch (const fatal::Error& e) {
      EXPECT_EQ(e.code, fatal::kPathFileAccessError) << c.bulletin;
      EXPECT_EQ(e.note, c.named + ": " + dos::failureReason(EISDIR)) << c.bulletin;
    }
  }
  EXPECT_TRUE(dos::exists(dir_ + "/ZODOOR.ASC.NEW/inside"));
  EXPECT_TRUE(dos::exists(dir_ + "/ZODOOR.ANS/inside"));
}

// A file's stamp changes when it is written and is absent for a missing file.
TEST_F(TempDir, StampsTellAWrittenFile) {
  EXPECT_FALSE(dos::fileStamp(dir_ + "/none").has_value());
  touch("list.txt", "one\r\n");
  const std::optional<dos::FileStamp> first = dos::fileStamp(dir_ + "/LIST.TXT");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size, 5);
  EXPECT_EQ(dos::fileStamp(dir_ + "/list.txt"), first);
  touch("list.txt", "one\r\ntwo\r\n");
  EXPECT_NE(dos::fileStamp(dir_ + "/list.txt"), first);
}

TEST_F(TempDir, FailuresCarryTheirErrorNumbers) {
  try {
    dos::readFileOrFail(dir_ + "/missing", 1024);
    FAIL();
  } catch (const fatal::Error& e) {
    EXPECT_EQ(e.code, fatal::kFileNotFound);
    EXPECT_GT(e.line, 0);
  }
  try {
    dos::appendOrFail(dir_ + "/no/such/dir/file", "x");
    FAIL();
  } catch (const fatal::Error& e) {
    EXPECT_EQ(e.code, fatal::kFileNotFound);
  }
  try {
    dos::readFileOrFail(dir_, 1024);
    FAIL();
  } catch (const fatal::Error& e) {
    EXPECT_EQ(e.code, fatal::kPathFileAccessError);
  }
  dos::LineBuffer buffer;
  for (const std::string& path : {dir_ + "/missing", dir_}) {
    try {
      dos::forEachPieceOfLinesOrFail(path, 1024, buffer, [](std::string_view) { FAIL(); });
      FAIL();
    } catch (const fatal::Error& e) {
      EXPECT_EQ(e.code, path == dir_ ? fatal::kPathFileAccessError : fatal::kFileNotFound);
      EXPECT_GT(e.line, 0);
    }
  }
}

}  // namespace
