// The ANSI probe, the goodbye lines and the ends of a visit, on a scripted caller and a fake clock.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "zodoor/console/door_kit.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/input.h"
#include "zodoor/console/key_decoder.h"
#include "zodoor/console/status_line.h"
#include "zodoor/console/visit_end.h"

namespace console {
namespace {

using testing::FakeCaller;

int count(const std::string& haystack, const std::string& needle) {
  int n = 0;
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
  return n;
}

TEST(DetectAnsi, ProbesUntilAReplyWithABracket) {
  struct Case {
    const char* label;
    bool local;
    std::string reply;
    int64_t replyAtMs;
    bool ansi;
    int probes;
    int64_t doneAtMs;
  } cases[] = {
      {"quick reply", false, "\x1b[24;80R", 30, true, 1, 30},
      {"no reply: two probes of two seconds", false, "", 0, false, 2, 4000},
      {"reply to the second probe only", false, "\x1b[1;1R", 2500, true, 2, 2500},
      {"noise without a bracket", false, "xyz", 100, false, 2, 4000},
      {"local visit: no probe", true, "", 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FakeCaller caller;
    state().AnsiMode = false;
    state().local = c.local;
    caller.type(c.reply, c.replyAtMs);
    caller.type("y", c.replyAtMs + 10000);
    DetectAnsi();
    EXPECT_EQ(state().AnsiMode, c.ansi);
    EXPECT_EQ(count(caller.sent(), "\x1b[6n"), c.probes);
    EXPECT_EQ(caller.now, c.doneAtMs);
    // The reply is consumed; the caller's next key is still there.
    if (c.ansi && !c.local) {
      EXPECT_EQ(ReadKey(-1), 'y');
    }
  }
}

TEST(DetectAnsi, NeverSwitchesAnsiOff) {
  FakeCaller caller;
  state().AnsiMode = true;
  DetectAnsi();
  EXPECT_TRUE(state().AnsiMode);
}

TEST(DetectAnsi, HangUpDuringTheProbeEndsTheVisit) {
  FakeCaller caller;
  caller.hangUpAtMs = 500;
  try {
    DetectAnsi();
    FAIL() << "the visit should have ended";
  } catch (const testing::VisitEnded& e) {
    EXPECT_EQ(e.why, VisitEnd::CarrierLost);
  }
}

// A caller whose screen is standard error, so that a death test can read what was sent, with
// the door kit's own end of visit in place of the test handler.
struct CallerOnStderr : FakeCaller {
  CallerOnStderr() {
    setVisitEndHandler(nullptr);
    state().ProgramTitle = "Zor Stats (The Door)";
    state().bbsName = "Planet X";
    port().send = [](std::string_view bytes) {
      std::fwrite(bytes.data(), 1, bytes.size(), stderr);
      return true;
    };
  }
};

// The patterns cross line ends with \s*, which GoogleTest's own regular expressions (Windows)
// need as POSIX ones do not: there "." matches no line feed.
TEST(DoorKitDeathTest, GoodbyeLinesThenExitCodeZero) {
  EXPECT_EXIT(
      {
        CallerOnStderr caller;
        ExitDoor();
      },
      ::testing::ExitedWithCode(0),
      "Thank you for using .*Zor Stats \\(The Door\\).*\\s*.*Please wait while .*Planet X.* "
      "reloads\\.");
  EXPECT_EXIT(
      {
        CallerOnStderr caller;
        state().local = true;
        ExitDoor();
      },
      ::testing::ExitedWithCode(0), "Thank you for using .*\\s*.*Returning you to DOS");
}

TEST(DoorKitDeathTest, PromptsEndTheVisitOnTheFakeClock) {
  // No key for 241 seconds at a menu prompt: the inactivity limit, then the goodbye.
  EXPECT_EXIT(
      {
        CallerOnStderr caller;
        state().IdleTimeout = 240;
        (void)GetInput({.text = "Run? ",
                        .foreground = Colour::LightGrey,
                        .maxLength = 1,
                        .timeoutSeconds = 240,
                        .hotKey = true});
      },
      ::testing::ExitedWithCode(0),
      "Keyboard timeout after 4\\.0 minutes \\. \\. \\..*\\s*.*Thank you for using");
  EXPECT_EXIT(
      {
        CallerOnStderr caller;
        state().timeLimitAtMs = 90000;
        caller.type("a", 60000);
        (void)GetInput({.text = "Name: ",
                        .foreground = Colour::LightGrey,
                        .maxLength = 30,
                        .timeoutSeconds = 240,
                        .echo = true});
      },
      ::testing::ExitedWithCode(0), "Sorry, but your time has expired!.*\\s*.*Thank you for using");
  EXPECT_EXIT(
      {
        CallerOnStderr caller;
        caller.hangUpAtMs = 1000;
        (void)GetInput({.text = "Run? ",
                        .foreground = Colour::LightGrey,
                        .maxLength = 1,
                        .timeoutSeconds = 240,
                        .hotKey = true});
      },
      ::testing::ExitedWithCode(0), "Carrier lost \\.\\.\\.");
}

TEST(StatusLine, RowsBelowTheCallersScreen) {
  State s;
  s.ProgramTitle = "Zor Stats (The Door)";
  s.ProgramVersion = " v1.21";
  s.callerName = "Sysop";
  s.node = 2;
  s.timeLimitAtMs = 10 * 60000;
  std::string bytes = status::draw(s, 30000);
  size_t row24 = bytes.find("\x1b[24;1f");
  size_t row25 = bytes.find("\x1b[25;1f");
  ASSERT_NE(row24, std::string::npos);
  ASSERT_NE(row25, std::string::npos);
  EXPECT_NE(bytes.find("Zor Stats (The Door) v1.21"), std::string::npos);
  std::string facts = bytes.substr(row25 + 7, bytes.find('\x1b', row25 + 1) - row25 - 7);
  EXPECT_EQ(facts.size(), 79u);  // the bottom-right cell stays unwritten
  EXPECT_EQ(facts.substr(0, 48), " Caller: Sysop   Node: 2   Time left: 10 min    ");
  EXPECT_TRUE(bytes.starts_with("\x1b" "7"));
  EXPECT_TRUE(bytes.ends_with("\x1b" "8"));
  s.timeLimitAtMs = -1;
  EXPECT_NE(status::draw(s, 0).find("Time left: no limit"), std::string::npos);
}

TEST(StatusLine, TheCallersNameIsShownAsPlainText) {
  State s;
  s.callerName = "Eve\x1b[2J\x07";  // from the drop file
  const std::string bytes = status::draw(s, 0);
  EXPECT_NE(bytes.find(" Caller: Eve?[2J?   "), std::string::npos);
  EXPECT_EQ(bytes.find('\a'), std::string::npos);
}

TEST(StatusLine, KeptCurrentByThePort) {
  FakeCaller caller;
  state().callerName = "Sysop";
  state().timeLimitAtMs = 120000;
  status::install(port());
  EXPECT_TRUE(caller.sent().starts_with("\x1b[1;23r"));
  EXPECT_NE(caller.sent().find("Time left: 2 min"), std::string::npos);
  caller.clearSent();
  // A clear screen takes the status line with it: it is drawn again at once.
  port().send("\x1b[2J");
  EXPECT_NE(caller.sent().find("Caller: Sysop"), std::string::npos);
  caller.clearSent();
  // Waiting for a key, the time left follows the minutes.
  caller.type("k", 90000);
  EXPECT_EQ(port().readByte(-1), 'k');
  EXPECT_NE(caller.sent().find("Time left: 1 min"), std::string::npos);
  EXPECT_NE(status::remove().find("\x1b[r"), std::string::npos);
  EXPECT_EQ(status::remove(), "");
}

}  // namespace
}  // namespace console
