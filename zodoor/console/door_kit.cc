// The door kit: starting a visit on the caller's line, the ANSI probe, and every way a visit ends.
#include "zodoor/console/door_kit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zodoor/base/cp437.h"
#include "zodoor/base/fatal.h"
#include "zodoor/base/ansi.h"
#include "zodoor/console/connect_back.h"
#include "zodoor/console/cursor_probe.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_plan.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/line.h"
#include "zodoor/console/output.h"
#include "zodoor/console/port.h"
#include "zodoor/console/status_line.h"
#include "zodoor/console/terminal.h"
#include "zodoor/console/visit_end.h"

namespace console {

namespace {

constexpr int kProbeTries = 2;
constexpr int kProbeWaitMs = 2000;

// A remote caller's character set is still to be found by the probe after the ANSI check.
bool charsetToProbe = false;

// Puts the caller's line and the local terminal back as they were found.
void restoreLine() {
  std::string statusGone = status::remove();
  if (!statusGone.empty()) line::sendFinal(statusGone);
  terminal::restore();
}

// A line for the sysop's side: the terminal is back in its normal mode first.
void tellLocal(std::string_view message) {
  restoreLine();
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

// Ends the program once the last output is sent, with the terminal put back.
[[noreturn]] void finish(int exitCode) {
  flushOutput();
  restoreLine();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(exitCode);
}

// A visit that cannot start: the reason on the sysop's side, and a non-zero exit code.
[[noreturn]] void stop(std::string_view message) {
  tellLocal(message);
  finish(1);
}

// The fatal error report drawn on the caller's screen.
void drawReportForCaller(int, std::string_view message) {
  // The report ends the program itself, after its pause and its DFRAME.ERR line.
  terminal::holdWatchdog();
  ClearScreen();
  DisplayText({.text = "", .foreground = Colour::White, .beep = true});
  for (int r = 0; r < 8; ++r)
    DisplayText({.text = fatal::bigRow("ERROR!", r),
                 .row = 8 + r,
                 .column = 20,
                 .foreground = Colour::White,
                 .background = Colour::Red,
                 .blink = true});
  DisplayText(
      {.text = message, .row = 20, .column = 20, .foreground = Colour::LightRed, .blink = true});
  DisplayText({.text = "  Aborting.......", .foreground = Colour::White, .newLine = true});
  // The report's pause is no wait on the caller: the report goes out now.
  flushOutput();
}

}  // namespace

void InitDoor(std::string_view commandTail) {
  kit::Plan plan = kit::planVisit(commandTail);
  if (!plan.refusal.empty()) stop(plan.refusal);
  // For the host's log; the line is not the caller's yet.
  for (const std::string& warning : plan.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  if (!plan.local && line::runsAsRoot())
    std::fprintf(stderr,
                 "The door runs as root for a remote caller: run the BBS as a user of "
                 "its own\n");

  State& s = state();
  s.local = plan.local;
  s.bbsName = plan.bbsName.empty() ? "the BBS" : plan.bbsName;
  s.callerName = plan.callerName;
  s.node = plan.node;

  // DOOR32.SYS comm type 0 puts the caller on standard input/output, which a host running the
  // door on a terminal, a pipe or a socket does. One that leaves standard input/output to
  // neither (WWIV's exec mode without I/O of its own: the null device and its log) hands the
  // caller's socket over on line 2 instead.
  if (plan.localHandle >= 0 && !line::standardIoCarriesACaller() &&
      line::socketProblem(plan.localHandle).empty())
    plan.socket = plan.localHandle;
  // Checked before the kit opens descriptors of its own, which could take the number.
  if (plan.socket >= 0) {
    std::string problem = line::socketProblem(plan.socket);
    if (!problem.empty()) stop("The caller's socket " + std::to_string(plan.socket) + " " + problem);
  }
  line::Options options;
  if (plan.connect) {
    // The host has decoded telnet already: the connection carries the caller's bytes as they are.
    std::string error;
    int fd = connect_back::open(*plan.connect, connect_back::kTimeoutMs, error);
    if (fd < 0) stop(error);
    options.inFd = options.outFd = fd;
  } else if (plan.socket >= 0) {
    options.inFd = options.outFd = plan.socket;
    options.telnet = !plan.rawSocket;
  }
  // Signals first: a hang-up from here on puts the terminal back.
  terminal::catchSignals();
  if (!plan.connect && plan.socket < 0) terminal::enterRaw(0, plan.local);
  options.stallLimitMs = idleLimitSeconds(s.IdleTimeout) * 1000;
  std::atexit(restoreLine);
  fatal::setExitHook(restoreLine);
  fatal::setReportScreen(drawReportForCaller);
  port() = line::open(options);
  resetConsole();

  // The drop file's graphics flag says whether colour is allowed; ANSI itself is known only
  // from the probe, except at the sysop's own console.
  // -CP437UTF8 and -CP437 decide for any visit; otherwise the console follows its locale and a
  // remote caller's terminal is asked after the ANSI check.
  if (plan.charset != Charset::Probe) {
    s.utf8 = plan.charset == Charset::Utf8;
  } else {
    s.utf8 = plan.local && cp437::localeIsUtf8();
    charsetToProbe = !plan.local;
  }
  s.AnsiMode = plan.local;
  s.ColorMode = plan.local || plan.graphics != dropfile::Graphics::Plain;
  s.timeLimitAtMs = plan.secondsLeft < 0 ? -1 : port().nowMs() + plan.secondsLeft * 1000;
  // The status line needs rows 24 and 25 below the caller's 23; a shorter terminal goes without.
  int rows = terminal::rows(1);
  if (plan.local && (rows == 0 || rows >= 25)) status::install(port());
  // A caller without time left goes back at once, before the door asks anything.
  if (plan.secondsLeft == 0) EndVisit(VisitEnd::TimeExpired);
}

namespace {

// What came back for one cursor-position request sent after the bytes before.
struct Reply {
  bool answered = false;  // an ESC [ ... reply came back: the terminal understands ANSI
  std::optional<probe::CursorPosition> at;
};

// Sends before and a cursor-position request, then reads the reply up to its final letter
// within the probe's wait. Typed-ahead keys are thrown away first.
Reply askCursor(Port& p, std::string_view before) {
  p.discardInput();
  if (!p.send(std::string(before) + std::string(ansi::kCursorPositionRequest)))
    endVisitFromPrompt(VisitEnd::CarrierLost);
  int64_t deadline = p.nowMs() + kProbeWaitMs;
  std::string bytes;
  bool sawBracket = false;
  for (;;) {
    int64_t left = deadline - p.nowMs();
    int b = left > 0 ? p.readByte(static_cast<int>(left)) : kReadTimeout;
    if (b == kReadHangup) endVisitFromPrompt(VisitEnd::CarrierLost);
    if (b == kReadTimeout) break;
    probe::addReplyByte(bytes, static_cast<char>(b));
    // The reply is ESC [ row ; col R: consumed up to its final letter.
    if (sawBracket && b >= 0x40 && b <= 0x7e) break;
    if (b == '[') sawBracket = true;
  }
  return {.answered = sawBracket, .at = probe::parseReply(bytes)};
}

// Draws the probe character where the cursor stands and asks again: the distance it moved
// tells a UTF-8 terminal from a CP437 one. The character is blanked out again after.
void probeCharset(Port& p, probe::CursorPosition at) {
  Reply reply = askCursor(p, probe::kCharacter);
  probe::Finding found = probe::judge(at, reply.at);
  state().utf8 = found.charset == Charset::Utf8;
  std::string back = ansi::cursorTo(at.row, at.col);
  if (!p.send(back + std::string(static_cast<size_t>(found.columnsDrawn), ' ') + back))
    endVisitFromPrompt(VisitEnd::CarrierLost);
}

}  // namespace

void DetectAnsi() {
  State& s = state();
  if (s.local) {
    s.AnsiMode = true;
    return;
  }
  flushOutput();
  Port& p = port();
  for (int attempt = 0; attempt < kProbeTries; ++attempt) {
    Reply reply = askCursor(p, "");
    if (!reply.answered) continue;
    s.AnsiMode = true;
    if (charsetToProbe && reply.at) probeCharset(p, *reply.at);
    charsetToProbe = false;
    return;
  }
}

void ExitDoor() {
  const State& s = state();
  NewLines(1);
  DisplayText({.text = "Thank you for using ^" + s.ProgramTitle + "^",
               .foreground = Colour::Yellow,
               .centre = true,
               .newLine = true,
               .markup = true});
  NewLines(1);
  if (s.local) {
    DisplayText({.text = "Returning you to DOS",
                 .foreground = Colour::LightCyan,
                 .centre = true,
                 .newLine = true,
                 .markup = true});
  } else {
    // The name is the drop file's: shown as plain text, whatever bytes it holds.
    DisplayText({.text = "Please wait while |",
                 .literal = s.bbsName,
                 .textAfter = "| reloads.",
                 .foreground = Colour::LightCyan,
                 .centre = true,
                 .newLine = true,
                 .markup = true});
  }
  NewLines(1);
  finish(0);
}

void EndVisit(VisitEnd why) {
  switch (why) {
    case VisitEnd::IdleTimeout:
    case VisitEnd::TimeExpired: {
      std::string message = why == VisitEnd::IdleTimeout ? kit::idleMessage(state().IdleTimeout)
                                                         : "Sorry, but your time has expired!";
      NewLines(1);
      DisplayText(
          {.text = message, .foreground = Colour::LightRed, .centre = true, .newLine = true});
      ExitDoor();
    }
    case VisitEnd::CarrierLost:
      tellLocal("Carrier lost ...");
      finish(0);
  }
  finish(0);
}

}  // namespace console
