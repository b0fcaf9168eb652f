// Tests of the DOS files on POSIX: the spelling a case-insensitive look-up finds, and the error
// numbers of a folder without write access and of a full disk.
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/scratch_test.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/fatal.h"

namespace {

class PosixTempDir : public testsupport::ScratchDirTest {
 protected:
  void touch(const std::string& name, const std::string& bytes = "x") {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
};

TEST_F(PosixTempDir, JoinPathTurnsBackslashesAndFindsAnyCase) {
  ASSERT_EQ(mkdir((dir_ + "/Game").c_str(), 0755), 0);
  touch("Game/plyworth.txt");
  EXPECT_EQ(dos::joinPath(dir_ + "\\GAME", "PLYWORTH.TXT"), dir_ + "/Game/plyworth.txt");
  EXPECT_EQ(dos::joinPath(dir_ + "/Game/", "plyworth.txt"), dir_ + "/Game/plyworth.txt");
  // A file that is not there in any case keeps the name asked for.
  EXPECT_EQ(dos::joinPath(dir_ + "\\Game", "BBSREG.ANS"), dir_ + "/Game/BBSREG.ANS");
  EXPECT_FALSE(dos::exists(dos::joinPath(dir_, "nothing")));
}

TEST_F(PosixTempDir, PermissionAndFullDiskCarryTheirErrorNumbers) {
  if (geteuid() != 0) {  // root writes anywhere
    ASSERT_EQ(chmod(dir_.c_str(), 0500), 0);
    try {
      dos::appendOrFail(dir_ + "/locked", "x");
      FAIL();
    } catch (const fatal::Error& e) {
      EXPECT_EQ(e.code, fatal::kPermissionDenied);
    }
    chmod(dir_.c_str(), 0700);
  }
  try {
    dos::appendOrFail("/dev/full", "x");
    FAIL();
  } catch (const fatal::Error& e) {
    EXPECT_EQ(e.code, fatal::kDiskFull);
  }
  // A file kept open reports the same on the piece that fails.
  dos::AppendingFile full("/dev/full");
  try {
    full.appendOrFail("x");
    FAIL();
  } catch (const fatal::Error& e) {
    EXPECT_EQ(e.code, fatal::kDiskFull);
    EXPECT_GT(e.line, 0);
  }
}

}  // namespace
