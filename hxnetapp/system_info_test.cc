// System summary: sizes in MB, KB or bytes, and which lines are shown.
#include <gtest/gtest.h>

#include "hxnetapp/system_info.h"

namespace hx {
namespace {

TEST(SystemSummary, SizeTextDropsTheRemainder) {
  const struct {
    std::uint64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 bytes"},          {1023, "1023 bytes"},   {1024, "1 KB"},
      {1048575, "1023 KB"},    {1048576, "1 MB"},      {5ull << 40, "5242880 MB"},
  };
  for (const auto& c : cases) EXPECT_EQ(sizeText(c.bytes), c.text) << c.bytes;
}

TEST(SystemSummary, LinesWithoutDriveLetters) {
  SystemFacts facts;
  facts.systemMajor = 6;
  facts.systemMinor = 8;
  facts.currentDrive = {3 * 1048576, 10 * 1048576};
  facts.currentDriveName = "/home";
  facts.availableMemory = 640 * 1024;
  const std::vector<std::string> expected = {
      "\xFE DOS version 6.8",
      "\xFE 3 MB of 10 MB free on Drive /home",
      "\xFE 640 KB of available memory",
      "\xFE Friendly User(s)",
  };
  EXPECT_EQ(systemSummaryLines(facts), expected);
}

TEST(SystemSummary, LinesWithDesqviewAndDriveC) {
  SystemFacts facts;
  facts.systemMajor = 6;
  facts.systemMinor = 22;
  facts.desqviewVersion = 2 * 256 + 5;
  facts.driveC = DriveSpace{2048, 4096};
  facts.currentDrive = {512, 1024};
  facts.currentDriveName = "D";
  const std::vector<std::string> expected = {
      "\xFE DOS version 6.22",
      "\xFE Desqview version 2.05",
      "\xFE 2 KB of 4 KB free on Drive C",
      "\xFE 512 bytes of 1 KB free on Drive D",
      "\xFE 0 bytes of available memory",
      "\xFE Friendly User(s)",
  };
  EXPECT_EQ(systemSummaryLines(facts), expected);
}

}  // namespace
}  // namespace hx
