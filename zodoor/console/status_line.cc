// The local visit's status line: drawn under the caller's screen, refreshed by the port.
#include "zodoor/console/status_line.h"

#include <algorithm>
#include <string_view>

#include "zodoor/base/ansi.h"
#include "zodoor/base/cp437.h"
#include "zodoor/base/game_text.h"
#include "zodoor/console/colour.h"

namespace console::status {

namespace {

Port inner;            // the line's own port, which the status line wraps
bool installed = false;
std::string shownTime;  // the time-left text last drawn

// s cut or filled with blanks to width characters.
std::string fitted(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// The time left in whole minutes, rounded up, or "no limit".
std::string timeLeftText(const State& state, int64_t nowMs) {
  if (state.timeLimitAtMs < 0) return "no limit";
  int64_t left = state.timeLimitAtMs - nowMs;
  if (left < 0) left = 0;
  return std::to_string((left + 59999) / 60000) + " min";
}

// Draws the status line again with the time left now.
bool redraw() {
  std::string bytes = draw(state(), inner.nowMs());
  return inner.send(bytes);
}

// Sends the console's bytes; a clear screen took the status line with it, so it comes back.
bool send(std::string_view bytes) {
  if (!inner.send(bytes)) return false;
  if (bytes.find(ansi::kClearScreen) != std::string_view::npos) return redraw();
  return true;
}

// Reads in slices up to the next minute so that the time left stays current while idle.
int readByte(int timeoutMs) {
  int64_t deadline = timeoutMs < 0 ? -1 : inner.nowMs() + timeoutMs;
  for (;;) {
    int64_t now = inner.nowMs();
    const State& s = state();
    if (timeLeftText(s, now) != shownTime) redraw();
    int64_t wait = deadline < 0 ? -1 : std::max<int64_t>(0, deadline - now);
    if (s.timeLimitAtMs >= 0) {
      int64_t toNextMinute = (s.timeLimitAtMs - now) % 60000 + 1;
      if (toNextMinute > 0 && (wait < 0 || toNextMinute < wait)) wait = toNextMinute;
    }
    int b = inner.readByte(static_cast<int>(wait));
    if (b != kReadTimeout) return b;
    if (deadline >= 0 && inner.nowMs() >= deadline) return kReadTimeout;
  }
}

}  // namespace

std::string draw(const State& state, int64_t nowMs) {
  shownTime = timeLeftText(state, nowMs);
  std::string title = " " + state.ProgramTitle + state.ProgramVersion + "  (local visit)";
  std::string facts = " Caller: " + gametext::shownNulAsQuestionMark(state.callerName);
  if (state.node > 0) facts += "   Node: " + std::to_string(state.node);
  facts += "   Time left: " + shownTime;
  std::string row24 = fitted(title, 80);
  std::string row25 = fitted(facts, 79);
  if (state.utf8) {
    row24 = cp437::toUtf8(row24);
    row25 = cp437::toUtf8(row25);
  }
  std::string out;
  out.append(ansi::kSaveCursor).append(ansi::cursorTo(24, 1));
  out.append(colourCode(number(Colour::LightGrey), number(Colour::Blue))).append(row24);
  out.append(ansi::cursorTo(25, 1)).append(row25);
  out.append(ansi::kReset).append(ansi::kRestoreCursor);
  return out;
}

void install(Port& port) {
  inner = port;
  installed = true;
  port.send = send;
  port.readByte = readByte;
  inner.send(ansi::kCallerRegion);
  redraw();
}

std::string remove() {
  if (!installed) return {};
  installed = false;
  std::string out;
  out.append(ansi::kSaveCursor).append(ansi::kWholeRegion).append(ansi::cursorTo(24, 1));
  out.append(ansi::kReset).append(ansi::kClearToScreenEnd).append(ansi::kRestoreCursor);
  return out;
}

}  // namespace console::status
