// Tests of the route bulletin: both files and the console, byte for byte, on small leagues.
#include <gtest/gtest.h>

#include "zodoor/bulletins/golden_fixture.h"
#include "zodoor/bulletins/route_bulletin.h"

namespace {

namespace fs = std::filesystem;

TEST(RouteBulletinTest, LeaguesMatchTheirGoldens) {
  for (const char* league : {"wrapping", "gap", "awkward"}) {
    SCOPED_TRACE(league);
    const fs::path fixture = goldens::fixture("routes", league);
    goldens::ScratchLeague scratch(fixture);
    // A second run rebuilds the same files, never longer ones.
    for (int run = 1; run <= 2; ++run) {
      goldens::RecordingConsole console;
      bulletins::writeRouteBulletin(console.console());
      goldens::updateGoldens(fixture / "golden", scratch.dir(), {"ROUTES.ASC", "ROUTES.ANS"});
      goldens::expectGoldens(fixture / "golden", scratch.dir());
      goldens::expectConsole(fixture / "golden", console.transcript);
    }
  }
}

TEST(RouteBulletinTest, MissingInputsLeaveTheOldFiles) {
  struct Case {
    const char* removed;
    const char* console;
  } cases[] = {
      {"ROUTES.LST", "ROUTES.LST does not exist!\nROUTES.LST can only be created by BBS #1.\n"},
      {"ZONODES.DAT", "ZONODES.DAT does not exist!\n"},
  };
  for (const Case& c : cases) {
    goldens::ScratchLeague scratch(goldens::fixture("routes", "wrapping"));
    fs::remove(c.removed);
    goldens::RecordingConsole console;
    bulletins::writeRouteBulletin(console.console());
    EXPECT_EQ(console.transcript, c.console);
    EXPECT_EQ(goldens::readBytes("ROUTES.ASC"), "old bulletin");
    EXPECT_FALSE(fs::exists("ROUTES.ANS"));
  }
}

TEST(RouteBulletinTest, AMegabyteLineIsPassedOver) {
  const fs::path fixture = goldens::fixture("routes", "wrapping");
  goldens::ScratchLeague scratch(fixture);
  std::string list = goldens::readBytes("ROUTES.LST");
  list +=
      std::string(1 << 20, 'X') + "\r\n" + "To BBS #2: " + std::string(1 << 20, ' ') + "1->2\r\n";
  goldens::writeBytes("ROUTES.LST", list);
  goldens::RecordingConsole console;
  bulletins::writeRouteBulletin(console.console());
  // The megabyte of X is passed over; the long route line still names its nodes, since its
  // path is only blanks before "1->2". Its block lands just before the trailer.
  std::string golden = goldens::readBytes(fixture / "golden" / "ROUTES.ASC");
  size_t trailer = golden.find("\r\n" + std::string(26, ' ') + "Zor Stats");
  ASSERT_NE(trailer, std::string::npos);
  golden.insert(trailer,
                "To: The Second Twenty BB\n\r    Twenty Character BBS->The Second Twenty BB\n\r");
  EXPECT_TRUE(goldens::readBytes("ROUTES.ASC") == golden);
}

}  // namespace
