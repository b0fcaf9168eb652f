// Tests of the DOS files on POSIX: the spelling a case-insensitive look-up finds, and the error
// numbers of a folder without write access and of a full disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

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

// A link left under the new file's name is not written through: the file it names keeps its
// bytes, and the link itself gives way to the new file.
TEST_F(PosixTempDir, ReplacingFileNeverFollowsALinkLeftUnderItsTemporaryName) {
  touch("victim", "keep me");
  ASSERT_EQ(::symlink((dir_ + "/victim").c_str(), (dir_ + "/ZODOOR.ANS.NEW").c_str()), 0);
  dos::ReplacingFile file(dir_ + "/ZODOOR.ANS");
  file.appendOrFail("bulletin");
  file.replaceOrFail();
  EXPECT_EQ(dos::readFile(dir_ + "/victim", 1024), "keep me");
  EXPECT_EQ(dos::readFile(dir_ + "/ZODOOR.ANS", 1024), "bulletin");
  struct stat st {};
  EXPECT_NE(::lstat((dir_ + "/ZODOOR.ANS.NEW").c_str(), &st), 0);
}

// What stands in the new file's place: a link gives way itself (the file it names keeps its
// bytes, as a rename leaves it), a folder is refused and stays with what it holds, and neither
// leaves anything under the temporary name.
TEST_F(PosixTempDir, ReplacingFileTakesTheNameOfALinkAndRefusesAFolder) {
  touch("victim", "keep me");
  const std::string bulletin = dir_ + "/ZODOOR.ANS";
  ASSERT_EQ(::symlink((dir_ + "/victim").c_str(), bulletin.c_str()), 0);
  {
    dos::ReplacingFile file(bulletin);
    file.appendOrFail("bulletin");
    file.replaceOrFail();
  }
  struct stat st {};
  ASSERT_EQ(::lstat(bulletin.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(dos::readFile(bulletin, 1024), "bulletin");
  EXPECT_EQ(dos::readFile(dir_ + "/victim", 1024), "keep me");
  EXPECT_NE(::lstat((bulletin + ".NEW").c_str(), &st), 0);

  const std::string folder = dir_ + "/ROUTES.ANS";
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  touch("ROUTES.ANS/inside", "kept");
  try {
    dos::ReplacingFile file(folder);
    file.appendOrFail("bulletin");
    file.replaceOrFail();
    FAIL();
  } catch (const fatal::Error& e) {
    EXPECT_EQ(e.code, fatal::kPathFileAccessError);
  }
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(dos::readFile(folder + "/inside", 1024), "kept");
  EXPECT_NE(::lstat((folder + ".NEW").c_str(), &st), 0);
}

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
}

// A FIFO or a device where a file is read is refused at once (a FIFO's open would wait for a
// writer for ever; /dev/zero never ends), also behind a link.
TEST_F(PosixTempDir, OnlyRegularFilesAreRead) {
  const std::string fifo = dir_ + "/DOOR.SYS";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = dir_ + "/door32.sys";
  ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
  for (const std::string& path : {fifo, zero, std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    errno = 0;
    EXPECT_FALSE(dos::readFile(path, 1 << 20));
    EXPECT_EQ(errno, ENODEV);
  }
  EXPECT_EQ(dos::failureReason(ENODEV), "it is not a regular file");
  touch("HELP.ANS", "help");
  ASSERT_EQ(symlink((dir_ + "/HELP.ANS").c_str(), (dir_ + "/LINKED.ANS").c_str()), 0);
  EXPECT_EQ(dos::readFile(dir_ + "/LINKED.ANS", 100), "help");  // a read goes through a link
}

// A link where the door writes is refused, and the file it names is left as it was.
TEST_F(PosixTempDir, WritesDoNotGoThroughALink) {
  touch("victim", "kept");
  const std::string link = dir_ + "/DFRAME.ERR";
  ASSERT_EQ(symlink((dir_ + "/victim").c_str(), link.c_str()), 0);
  errno = 0;
  EXPECT_FALSE(dos::append(link, "x"));
  EXPECT_EQ(errno, ELOOP);
  for (bool replace : {false, true}) {
    try {
      if (replace) {
        dos::writeOrFail(link, "x");
      } else {
        dos::appendOrFail(link, "x");
      }
      FAIL();
    } catch (const fatal::Error& e) {
      EXPECT_EQ(e.note, link + ": it is a symbolic link, which the door does not write through");
    }
  }
  EXPECT_EQ(dos::readFile(dir_ + "/victim", 100), "kept");
  // A FIFO without a reader is not waited for.
  ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0600), 0);
  EXPECT_FALSE(dos::append(dir_ + "/fifo", "x"));
}

}  // namespace
