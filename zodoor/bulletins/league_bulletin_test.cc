// Tests of the caller's update of the league bulletin: when the last build is taken as it is.
#include "zodoor/bulletins/league_bulletin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "zodoor/bulletins/golden_fixture.h"

namespace {

namespace fs = std::filesystem;

// Whether an update built the bulletins again, or took the last build's.
bool updateBuilds() {
  goldens::RecordingConsole console;
  bulletins::updateLeagueBulletins(console.console());
  return console.transcript.find("Creating ASC Zor Stats Bulletin...") != std::string::npos;
}

// A list's stamp is its size and time, and the file system's clock moves in ticks (2 seconds on
// FAT): a list written just before the build may be written again in the same tick, at the same
// size, after the build read it, and still look unchanged. Such a build is not taken as up to
// date; one from lists written well before it is.
TEST(LeagueBulletinUpdate, AListWrittenJustBeforeTheBuildIsNotTakenForUnchanged) {
  struct Case {
    const char* name;
    std::chrono::seconds listWritten;  // from now
    bool rewrittenSameSizeAndTime;
    bool secondUpdateBuilds;
  } cases[] = {
      {"written an hour before, nothing changed", std::chrono::hours(-1), false, false},
      {"written just before, written again", std::chrono::seconds(0), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    goldens::ScratchLeague scratch(goldens::fixture("bull", "league"));
    const fs::file_time_type now = fs::file_time_type::clock::now();
    for (const char* input : {"ZODOOR.CFG", "ZONODES.DAT", "game/PLYWORTH.TXT", "game/plyreg.txt",
                              "game/SCOREREG.TXT", "game/WORTHREG.TXT"})
      fs::last_write_time(input, now - std::chrono::hours(1));
    const fs::path list = "game/PLYSCORE.TXT";
    fs::last_write_time(list, now + c.listWritten);

    EXPECT_TRUE(updateBuilds());
    ASSERT_NE(goldens::readBytes("ZODOOR.ASC").find("98765"), std::string::npos);
    if (c.rewrittenSameSizeAndTime) {
      std::string scores = goldens::readBytes(list);
      scores.replace(scores.find("98765"), 5, "98764");
      goldens::writeBytes(list, scores);
      fs::last_write_time(list, now + c.listWritten);
    }
    EXPECT_EQ(updateBuilds(), c.secondUpdateBuilds);
    if (c.rewrittenSameSizeAndTime) {
      EXPECT_NE(goldens::readBytes("ZODOOR.ASC").find("98764"), std::string::npos);
    }
  }
}

}  // namespace
