// GetInput, ReadKey, PressEnter, FlushInput and Delay against a scripted caller and a fake clock.
#include <gtest/gtest.h>

#include <vector>

#include "zodoor/console/colour.h"
#include "zodoor/console/display.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/input.h"
#include "zodoor/console/key_decoder.h"
#include "zodoor/console/visit_end.h"

namespace console {
namespace {

using testing::FakeCaller;
using testing::VisitEnded;

const std::string R = "\x1b[0m";
std::string c(int fg, int bg = 0) { return colourCode(fg, bg); }

// The menu form: one key, no echo, no Enter.
Answer menuKey() {
  return GetInput({.text = "Choice: ",
                   .row = 21,
                   .column = 3,
                   .foreground = Colour::White,
                   .maxLength = 1,
                   .timeoutSeconds = 240,
                   .hotKey = true});
}
// The typed form: up to maxLength characters, echoed, ended by Enter.
Answer typedEntry(int maxLength = 30) {
  return GetInput({.text = "Name: ",
                   .row = 21,
                   .column = 3,
                   .foreground = Colour::White,
                   .maxLength = maxLength,
                   .timeoutSeconds = 240,
                   .echo = true});
}

TEST(GetInput, MenuKeyReturnsAtOnceAsTyped) {
  FakeCaller caller;
  caller.type("vx");
  EXPECT_EQ(menuKey().text, "v");
  // The prompt goes out whole before the wait; the move to the next line follows the key.
  ASSERT_GE(caller.flushed().size(), 1u);
  EXPECT_EQ(caller.flushed()[0], "\x1b[21;3f" + c(15) + "Choice: " + R);
  EXPECT_EQ(caller.sent(), caller.flushed()[0] + "\r\n");
  EXPECT_EQ(caller.keys.size(), 1u);  // the x is left for the next prompt
}

TEST(GetInput, EnterAloneGivesAnEmptyAnswer) {
  FakeCaller caller;
  caller.type("\r");
  const Answer answer = menuKey();
  EXPECT_EQ(answer.text, "");
  EXPECT_FALSE(answer.timedOut);
}

TEST(GetInput, TypedEntryEchoesAtTheCursor) {
  FakeCaller caller;
  caller.type("ab\r");
  EXPECT_EQ(typedEntry().text, "ab");
  EXPECT_EQ(caller.sent(), "\x1b[21;3f" + c(15) + "Name: " + R + "\x1b[21;9f" + c(15) + "a" + R +
                               "\x1b[21;10f" + c(15) + "b" + R + "\r\n");
  EXPECT_EQ(state().CursorRow, 22);
}

TEST(GetInput, BackspaceErasesOnlyWhatWasTyped) {
  FakeCaller caller;
  caller.type(
      "\b\x7f"
      "ab\x7f"
      "c\r");
  EXPECT_EQ(typedEntry().text, "ac");
  std::string sent = caller.sent();
  EXPECT_EQ(sent.find("\b \b"), sent.rfind("\b \b"));  // erased once: the empty answer was left
  EXPECT_NE(sent.find("\b \b\x1b[21;10f" + c(15) + "c"), std::string::npos);
}

TEST(GetInput, BellAtTheMaximumLength) {
  FakeCaller caller;
  caller.type("abcd\r");
  EXPECT_EQ(typedEntry(3).text, "abc");
  std::string sent = caller.sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), '\a'), 1);
  EXPECT_EQ(sent.find("d"), std::string::npos);
}

TEST(GetInput, HiddenAnswerIsNotEchoed) {
  FakeCaller caller;
  caller.type("pw\r");
  EXPECT_EQ(
      GetInput({.text = "", .row = 1, .column = 1, .foreground = Colour::White, .maxLength = 10})
          .text,
      "pw");
  EXPECT_EQ(caller.sent().find("pw"), std::string::npos);
}

TEST(ReadKey, TerminalFormsOfEnterBackspaceAndEscapes) {
  struct Case {
    std::string bytes;
    std::string answers;  // answers of successive typed entries, "|" between them
  } cases[] = {
      {"a\r\nb\r", "a|b"},
      {std::string("a\r\0b\r", 5), "a|b"},
      {"a\nb\n", "a|b"},
      {"a\r\rb\r", "a||b"},
      {"\x1b[A\x1b[12;40Rab\x1bOPc\x1b[15~\r", "abc"},
      {"\x1b"
       "d\r",
       "d"},                         // ESC alone before a key
      {"\xe9\x81x\x01\ty\r", "xy"},  // bytes above 127 and controls are no keys
      {"ab\x7f\x08z\r", "z"},
  };
  for (const Case& cs : cases) {
    FakeCaller caller;
    caller.type(cs.bytes);
    std::string answers;
    size_t n = std::count(cs.answers.begin(), cs.answers.end(), '|') + 1;
    for (size_t i = 0; i < n; ++i) {
      try {
        answers += (i ? "|" : "") + typedEntry().text;
      } catch (const VisitEnded&) {
        ADD_FAILURE() << "keys ran out at answer " << i << " of " << cs.bytes;
        break;
      }
    }
    EXPECT_EQ(answers, cs.answers) << cs.bytes;
  }
}

TEST(ReadKey, EscapeAloneIsAKeyAndSequencesStaySwallowed) {
  struct Typed {
    std::string bytes;
    int64_t atMs;
  };
  struct Case {
    const char* what;
    std::vector<Typed> typed;
    std::vector<int> keys;  // successive ReadKey(1000) results up to the first time-out
  } cases[] = {
      {"Escape alone", {{"\x1b", 0}}, {kEscapeKey}},
      {"arrow key", {{"\x1b[A", 0}}, {}},
      {"function key", {{"\x1bOP", 0}}, {}},
      {"cursor report", {{"\x1b[12;40R", 0}}, {}},
      {"sequence within 50 ms", {{"\x1b", 0}, {"[A", 40}}, {}},
      {"bytes after 50 ms are keys", {{"\x1b", 0}, {"[A", 60}}, {kEscapeKey, '[', 'A'}},
      {"ESC before a key", {{"\x1bx", 0}}, {'x'}},
      {"two ESC", {{"\x1b\x1b", 0}}, {kEscapeKey}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    FakeCaller caller;
    for (const Typed& t : cs.typed) caller.type(t.bytes, t.atMs);
    std::vector<int> keys;
    for (int key = ReadKey(1000); key != kReadTimeout; key = ReadKey(1000)) keys.push_back(key);
    EXPECT_EQ(keys, cs.keys);
  }
}

TEST(GetInput, EscapeEndsOnlyAPromptThatTakesIt) {
  // A drop-down menu's prompt takes it as its leave key.
  FakeCaller menu;
  menu.type("\x1b");
  EXPECT_EQ(GetInput({.text = "Choice: ", .maxLength = 1, .hotKey = true, .escape = true}).text,
            "\x1b");
  // Elsewhere (the main menu, typed entries) the key is ignored.
  FakeCaller entry;
  entry.type("\x1b");
  entry.type("ok\x1b\r", 100);
  EXPECT_EQ(typedEntry().text, "ok");
  FakeCaller mainMenu;
  mainMenu.type("\x1b");
  mainMenu.type("v", 100);
  EXPECT_EQ(menuKey().text, "v");
}

TEST(ReadKey, TimesOutAndReportsHangUp) {
  FakeCaller caller;
  EXPECT_EQ(ReadKey(500), kReadTimeout);
  EXPECT_EQ(caller.now, 500);
  caller.type("\x1b[B", 600);
  EXPECT_EQ(ReadKey(500), kReadTimeout);  // the arrow key is no key
  EXPECT_EQ(ReadKey(-1), kReadHangup);
}

// The work to do while a screen is shown is done at the next wait, after the screen has gone
// to the caller and before the key comes, once; a key typed ahead drops it, and KeyWaiting's
// look at the line is no wait.
TEST(ReadKey, WorkWhileShownIsDoneAfterTheScreenIsSentAndBeforeTheKey) {
  FakeCaller caller;
  int done = 0;
  size_t writesBefore = 0;
  int64_t doneAtMs = -1;
  const auto work = [&] {
    ++done;
    writesBefore = caller.writes.size();
    doneAtMs = caller.now;
  };
  DisplayText({.text = "Screen", .row = 1, .column = 1});
  DoWhileShown(work);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(done, 0);
  caller.type("a", 100);
  EXPECT_EQ(ReadKey(1000), 'a');
  EXPECT_EQ(done, 1);
  EXPECT_EQ(writesBefore, 1u);
  EXPECT_EQ(doneAtMs, 0);
  caller.type("b", 200);
  EXPECT_EQ(ReadKey(1000), 'b');
  EXPECT_EQ(done, 1);

  DoWhileShown(work);
  caller.type("cd");
  EXPECT_EQ(ReadKey(1000), 'c');
  caller.type("e", 300);
  EXPECT_EQ(ReadKey(1000), 'd');
  EXPECT_EQ(ReadKey(1000), 'e');
  EXPECT_EQ(done, 1);
}

TEST(GetInput, IdleCallerIsEndedBeforeThePromptTimesOut) {
  FakeCaller caller;
  try {
    (void)menuKey();
    FAIL() << "the visit should have ended";
  } catch (const VisitEnded& e) {
    EXPECT_EQ(e.why, VisitEnd::IdleTimeout);
  }
  EXPECT_EQ(caller.now, 241000);
}

TEST(GetInput, TypedEntryWithoutEnterTimesOut) {
  FakeCaller caller;
  caller.type("ab", 1000);
  EXPECT_TRUE(typedEntry().timedOut);
  EXPECT_EQ(caller.now, 241000);
  // No move to the next line after a time-out.
  std::string sent = caller.sent();
  EXPECT_EQ(sent.find("\r\n"), std::string::npos);
}

TEST(GetInput, KeysKeepTheCallerActive) {
  FakeCaller caller;
  state().IdleTimeout = 240;
  // A key every 200 seconds: never idle; no prompt time-out; Enter at the end.
  for (int i = 1; i <= 5; ++i) caller.type("a", i * 200000);
  caller.type("\r", 1100000);
  EXPECT_EQ(
      GetInput({.text = "", .row = 1, .column = 1, .foreground = Colour::White, .echo = true}).text,
      "aaaaa");
}

TEST(GetInput, ShortIdleLimitMeansFiveMinutes) {
  FakeCaller caller;
  state().IdleTimeout = 30;
  EXPECT_THROW(GetInput({.text = "",
                         .row = 1,
                         .column = 1,
                         .foreground = Colour::White,
                         .maxLength = 1,
                         .hotKey = true}),
               VisitEnded);
  EXPECT_EQ(caller.now, 301000);
}

TEST(GetInput, TimeAllowanceEndsTheVisit) {
  FakeCaller caller;
  state().timeLimitAtMs = 5000;
  try {
    (void)typedEntry();
    FAIL();
  } catch (const VisitEnded& e) {
    EXPECT_EQ(e.why, VisitEnd::TimeExpired);
  }
  EXPECT_EQ(caller.now, 5000);
}

TEST(GetInput, HangUpEndsTheVisit) {
  struct Case {
    bool sendFails;
  } cases[] = {{false}, {true}};
  for (const Case& cs : cases) {
    FakeCaller caller;
    caller.sendFails = cs.sendFails;
    caller.type("abc");
    caller.hangUpAtMs = 2000;
    try {
      (void)GetInput(
          {.text = "", .row = 1, .column = 1, .foreground = Colour::White, .echo = true});
      FAIL();
    } catch (const VisitEnded& e) {
      EXPECT_EQ(e.why, VisitEnd::CarrierLost);
    }
  }
}

// A caller who sends bytes without a pause from the start on, the door never finding the line
// empty: each byte read takes a millisecond of line time, and the next one is there by then.
void floodLine(FakeCaller& caller, std::string_view pattern, int64_t untilMs) {
  for (int64_t at = 0; at < untilMs; ++at) {
    caller.keys.push_back({at, static_cast<unsigned char>(pattern[at % pattern.size()])});
  }
  auto scripted = port().readByte;
  port().readByte = [scripted, &caller](int timeoutMs) {
    int b = scripted(timeoutMs);
    if (b >= 0) ++caller.now;
    return b;
  };
}

TEST(GetInput, AFloodOfBytesThatAreNoKeysKeepsTheLimits) {
  struct Case {
    const char* what;
    std::string flood;
    int64_t timeLimitAtMs;  // -1: none
    VisitEnd why;
    int64_t endsByMs;
  } cases[] = {
      // The time allowance ends the visit at its time, however many bytes wait.
      {"NULs, time", std::string(1, '\0'), 5000, VisitEnd::TimeExpired, 5000},
      {"bytes above 127, time", "\xff\xf1", 5000, VisitEnd::TimeExpired, 5000},
      {"endless control sequence, time", "\x1b[" + std::string(400000, ';'), 5000,
       VisitEnd::TimeExpired, 5000},
      // Bytes that are no keys are no activity: the idle limit runs as if nothing came.
      {"NULs, idle", std::string(1, '\0'), -1, VisitEnd::IdleTimeout, 241000},
      {"endless control sequence, idle", "\x1b[" + std::string(400000, '1'), -1,
       VisitEnd::IdleTimeout, 241000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeCaller caller;
    state().timeLimitAtMs = c.timeLimitAtMs;
    floodLine(caller, c.flood, 400000);
    try {
      (void)typedEntry();
      ADD_FAILURE() << "the visit should have ended";
    } catch (const VisitEnded& e) {
      EXPECT_EQ(e.why, c.why);
    }
    EXPECT_LE(caller.now, c.endsByMs + 1000);
    EXPECT_EQ(caller.sent().find('\a'), std::string::npos);  // nothing was taken as a key
  }
}

TEST(ReadKey, AFloodOfBytesThatAreNoKeysEndsTheWaitAtItsTime) {
  FakeCaller caller;
  floodLine(caller, std::string(1, '\0'), 100000);
  EXPECT_EQ(ReadKey(1000), kReadTimeout);
  EXPECT_EQ(caller.now, 1000);
}

TEST(GetInput, WaitsBlockUntilTheNearestDeadline) {
  FakeCaller caller;
  int reads = 0;
  auto scripted = port().readByte;
  port().readByte = [&](int timeoutMs) {
    ++reads;
    return scripted(timeoutMs);
  };
  state().timeLimitAtMs = 100000;
  EXPECT_THROW(typedEntry(), VisitEnded);
  EXPECT_EQ(caller.now, 100000);
  EXPECT_LE(reads, 2);
}

TEST(PressEnter, Row23AndThePositionRestored) {
  FakeCaller caller;
  state().CursorRow = 5;
  state().CursorCol = 10;
  caller.type("x\r");
  PressEnter();
  const std::string erase = "\x1b[23;1f" + c(15) + "\x1b[0K";
  EXPECT_EQ(caller.sent(), erase + "\x1b[23;26f" + c(12) + " Press (" + R + c(15) +
                               "\x1b[5;37;40m" + "ENTER" + R + c(12) + ") to Continue " + R +
                               erase + "\x1b[5;10f");
  EXPECT_EQ(state().CursorRow, 5);
  EXPECT_EQ(state().CursorCol, 10);
}

TEST(FlushInput, DiscardsTypedAheadKeys) {
  FakeCaller caller;
  caller.type("abc");
  FlushInput();
  EXPECT_EQ(caller.discards, 1);
  EXPECT_EQ(ReadKey(0), kReadTimeout);
}

TEST(Delay, WholeUnitsOf18Ticks) {
  FakeCaller caller;
  DisplayText({.text = "wait", .row = 1, .column = 1, .foreground = Colour::LightGrey});
  caller.clearSent();
  Delay(0);
  Delay(-1);
  EXPECT_EQ(caller.slept, 0);
  Delay(2);
  EXPECT_EQ(caller.slept, 1977);
}

}  // namespace
}  // namespace console
