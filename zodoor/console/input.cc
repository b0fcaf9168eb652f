// Typed answers and key waits: GetInput, PressEnter, FlushInput, Delay, with the door kit's
// inactivity, time-allowance and hang-up checks inside every wait.
#include "zodoor/console/input.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "zodoor/base/ansi.h"
#include "zodoor/console/colour.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/key_decoder.h"
#include "zodoor/console/output.h"
#include "zodoor/console/port.h"
#include "zodoor/console/visit_end.h"

namespace console {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kLastRow = 23;

int64_t idleLimitMs() { return int64_t{idleLimitSeconds(state().IdleTimeout)} * 1000; }

// Limits count whole seconds: a limit of n seconds is passed once n + 1 whole seconds are gone.
int64_t passedAt(int64_t fromMs, int64_t limitMs) { return fromMs + limitMs + 1000; }

// The door kit's checks, first in every pass of a wait.
void checkVisitLimits(int64_t now, int64_t lastKeyMs) {
  if (lineLost()) endVisitFromPrompt(VisitEnd::CarrierLost);
  if (now >= passedAt(lastKeyMs, idleLimitMs())) endVisitFromPrompt(VisitEnd::IdleTimeout);
  int64_t limit = state().timeLimitAtMs;
  if (limit >= 0 && now >= limit) endVisitFromPrompt(VisitEnd::TimeExpired);
}

// Row 23, where the pauses ask for Enter, blanked in black.
void eraseRow23() {
  emit(ansi::cursorTo(kLastRow, 1) + colourCode(number(Colour::White), number(Colour::Black)) +
       std::string(ansi::kClearToLineEnd));
}

}  // namespace

// Keys until Enter, a hot-key end or the prompt's time-out.
Answer readAnswer(const AnswerRules& rules) {
  State& s = state();
  std::string typed;
  const int64_t start = clockMs();
  int64_t lastKey = start;
  const int64_t promptLimitMs = int64_t{rules.timeoutSeconds} * 1000;
  const bool timed = rules.timeoutSeconds > 0;
  const bool limited = rules.maxLength > 0;

  auto timedOut = [&](int64_t now) { return timed && now >= passedAt(start, promptLimitMs); };
  auto finish = [&] {
    if (rules.moveToNextLine) NewLines(1);
  };

  for (;;) {
    int64_t now = clockMs();
    checkVisitLimits(now, lastKey);
    if (timedOut(now)) return {.timedOut = true};
    // Block until a key or the nearest deadline.
    int64_t until = passedAt(lastKey, idleLimitMs());
    if (timed) until = std::min(until, passedAt(start, promptLimitMs));
    if (s.timeLimitAtMs >= 0) until = std::min(until, s.timeLimitAtMs);
    int key = ReadKey(static_cast<int>(std::clamp<int64_t>(until - now, 0, INT32_MAX)));
    if (key == kReadTimeout) continue;
    if (key == kReadHangup) endVisitFromPrompt(VisitEnd::CarrierLost);
    // Every key the caller presses shows activity, a refused one included.
    lastKey = clockMs();

    if (key == kBackspace) {
      if (!typed.empty()) {
        typed.pop_back();
        // Only an echoed key is on the screen to be erased.
        if (rules.echo) {
          emit(ansi::kEraseBack);
          s.CursorCol = std::max(1, s.CursorCol - 1);
        }
      }
    } else if (key == kEnter) {
      finish();
      return {.text = typed};
    } else if (key == kEscapeKey) {
      // Only where it leaves a menu; everywhere else Escape is no key.
      if (rules.escape) {
        finish();
        return {.text = std::string(kEscapeAnswer)};
      }
    } else {
      if (limited && static_cast<int>(typed.size()) >= rules.maxLength && !rules.hotKey) {
        emit(ansi::kBell);
      } else {
        if (rules.echo) {
          const std::string shown(1, static_cast<char>(key));
          DisplayText({.text = shown,
                       .foreground = rules.echoForeground,
                       .background = rules.echoBackground});
        }
        typed += static_cast<char>(key);
        if (limited && rules.hotKey && static_cast<int>(typed.size()) >= rules.maxLength) {
          finish();
          return {.text = typed};
        }
      }
    }
    if (timedOut(clockMs())) return {.timedOut = true};
  }
}

// The prompt with markup, then the answer.
Answer GetInput(const Prompt& prompt) {
  OutputBatch batch;
  DisplayText({.text = prompt.text,
               .row = prompt.row,
               .column = prompt.column,
               .foreground = prompt.foreground,
               .background = prompt.background,
               .markup = true});
  return readAnswer({.maxLength = prompt.maxLength,
                     .timeoutSeconds = prompt.timeoutSeconds,
                     .echoForeground = prompt.echoForeground,
                     .echoBackground = prompt.echoBackground,
                     .hotKey = prompt.hotKey,
                     .echo = prompt.echo,
                     .escape = prompt.escape});
}

// " Press (ENTER) to Continue " on row 23 until Enter; the cursor goes back where it was.
void PressEnter() {
  OutputBatch batch;
  State& s = state();
  const int row = s.CursorRow;
  const int column = s.CursorCol;
  eraseRow23();
  DisplayText({.text = " Press (%}ENTER}) to Continue ",
               .row = kLastRow,
               .foreground = Colour::LightRed,
               .centre = true,
               .markup = true});
  readAnswer({.maxLength = 80, .moveToNextLine = false});
  eraseRow23();
  s.CursorRow = row;
  s.CursorCol = column;
  emit(ansi::cursorTo(row, column));
}

// Drops keys typed ahead.
void FlushInput() {
  // The line and the local keyboard reach the console as one key source.
  resetKeyDecoder();
  if (port().discardInput) port().discardInput();
}

// Waits whole units of 18 timer ticks, after sending what is drawn.
void Delay(int seconds) {
  flushOutput();
  if (seconds <= 0) return;
  // One unit is 18 ticks of the PC timer (1193182 / 65536 ticks a second).
  int64_t ms = int64_t{seconds} * 18 * 65536 * 1000 / 1193182;
  if (port().sleepMs) port().sleepMs(static_cast<int>(std::min<int64_t>(ms, INT32_MAX)));
}

}  // namespace console
