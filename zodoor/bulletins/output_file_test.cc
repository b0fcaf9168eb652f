// The bulletin writer: pieces that end with whole blocks, long blocks in pieces, the rest at done.
#include "zodoor/bulletins/output_file.h"

#include <gtest/gtest.h>
#include <string>

#include "tests/support/scratch_test.h"
#include "zodoor/base/dosfile.h"

namespace bulletins {
namespace {

class OutputFileTest : public testsupport::ScratchDirTest {};

// Bytes that differ from their neighbours, so that a piece out of place shows.
std::string patterned(size_t size, size_t seed = 0) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i + seed) % 251);
  return bytes;
}

// What the file holds; empty while it does not exist.
std::string written(const OutputFile& out) { return dos::readFile(out.path, 1 << 24).value_or(""); }
// What the new file holds so far, under its temporary name; empty while it is not made.
std::string writing(const OutputFile& out) {
  return dos::readFile(out.path + ".NEW", 1 << 24).value_or("");
}

TEST_F(OutputFileTest, ABlockLongerThanAPieceGoesOutInPiecesWithoutGrowingTheBuffer) {
  enter();
  OutputFile out{.path = "LONG.ASC"};
  // One block of five and a half pieces, added a kilobyte at a time.
  const std::string whole = patterned(kPieceSize * 11 / 2);
  constexpr size_t kStep = 1000;
  size_t writes = 0, lastSize = 0;
  for (size_t at = 0; at < whole.size(); at += kStep) {
    append(out, std::string_view(whole).substr(at, kStep));
    const std::string file = writing(out);
    if (file.size() != lastSize) {
      ++writes;
      lastSize = file.size();
      ASSERT_EQ(file, whole.substr(0, file.size())) << "after " << at;
    }
    ASSERT_EQ(file.size() + out.size, std::min(at + kStep, whole.size()));
    ASSERT_EQ(out.capacity, 2 * kPieceSize);
  }
  EXPECT_GE(writes, 2u);
  done(out);
  EXPECT_EQ(written(out), whole);
}

TEST_F(OutputFileTest, PiecesEndWithWholeBlocks) {
  enter();
  OutputFile out{.path = "BLOCKS.ASC"};
  // Blocks of 3000 bytes: no piece ends inside one.
  const std::string whole = patterned(3000 * 300);
  for (size_t at = 0; at < whole.size(); at += 3000) {
    append(out, std::string_view(whole).substr(at, 1000));
    append(out, std::string_view(whole).substr(at + 1000, 2000));
    blockDone(out);
    const std::string file = writing(out);
    ASSERT_EQ(file.size() % 3000, 0u) << "after " << at;
    ASSERT_EQ(file, whole.substr(0, file.size()));
  }
  EXPECT_GT(writing(out).size(), 0u);
  done(out);
  EXPECT_EQ(written(out), whole);
}

TEST_F(OutputFileTest, OneAdditionLargerThanTheBufferKeepsWhatWasPending) {
  enter();
  OutputFile out{.path = "BIG.ASC"};
  const std::string head = patterned(100), big = patterned(5 * kPieceSize, 7);
  append(out, head);
  append(out, big);
  EXPECT_GE(out.capacity, head.size() + big.size());
  EXPECT_EQ(writing(out), "");
  done(out);
  EXPECT_EQ(written(out), head + big);
}

TEST_F(OutputFileTest, DoneReplacesTheOldFileWholeAndNothingAddedLeavesNone) {
  enter();
  OutputFile empty{.path = "EMPTY.ASC"};
  finish(empty);
  done(empty);
  EXPECT_FALSE(dos::exists("EMPTY.ASC"));
  dos::writeOrFail("EMPTY.ASC", "old\r\n");
  done(empty);
  EXPECT_FALSE(dos::exists("EMPTY.ASC"));
  // Begun, an empty file is put in place.
  begin(empty);
  done(empty);
  EXPECT_EQ(dos::readFile("EMPTY.ASC", 1024), "");

  // The old file stays whole while the new one is written, until done puts the new one in its
  // place.
  dos::writeOrFail("REST.ASC", "old\r\n");
  OutputFile out{.path = "REST.ASC"};
  append(out, "first\r\n");
  finish(out);
  append(out, "rest\r\n");
  EXPECT_EQ(written(out), "old\r\n");
  EXPECT_EQ(writing(out), "first\r\n");
  done(out);
  EXPECT_EQ(out.file, nullptr);
  EXPECT_EQ(out.size, 0u);
  EXPECT_EQ(written(out), "first\r\nrest\r\n");
  EXPECT_FALSE(dos::exists("REST.ASC.NEW"));
}

}  // namespace
}  // namespace bulletins
