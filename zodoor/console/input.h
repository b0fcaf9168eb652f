// Typed answers and key waits: GetInput, PressEnter, FlushInput, Delay, and the answer loop they
// share with the pauses that read a key without a prompt of their own.
#pragma once

#include <string>
#include <string_view>

#include "zodoor/console/colour.h"

namespace console {

// The answer of a prompt that takes the Escape key alone, when that key ends it.
constexpr std::string_view kEscapeAnswer = "\x1b";

// What a prompt returns: the keys typed (blanks and letter case as typed), or that its time-out
// ran out first, when the keys typed so far are dropped.
struct Answer {
  std::string text = {};
  bool timedOut = false;
};

// GetInput: a prompt with colour markup at a position, then the caller's answer.
struct Prompt {
  std::string_view text = {};
  int row = 0;     // 0 keeps the tracked row
  int column = 0;  // 0 keeps the tracked column
  Colour foreground = Colour::White;
  Colour background = Colour::Black;
  int maxLength = 0;        // 0: no limit
  long timeoutSeconds = 0;  // 0: none; otherwise the answer times out after it
  bool hotKey = false;      // the answer ends by itself at maxLength, without Enter
  bool echo = false;        // the keys typed are shown, in the echo colours
  bool escape = false;      // the Escape key alone ends the answer as kEscapeAnswer, else no key
  Colour echoForeground = Colour::White;
  Colour echoBackground = Colour::Black;
};
[[nodiscard]] Answer GetInput(const Prompt& prompt);

// PressEnter: " Press (ENTER) to Continue " on row 23 until Enter.
void PressEnter();
// FlushInput: drops the keys typed ahead, from the line and the local keyboard alike.
void FlushInput();
// Delay: waits whole units of 18 timer ticks (about a second each).
void Delay(int seconds);

struct AnswerRules {
  int maxLength = 0;        // 0: no limit
  long timeoutSeconds = 0;  // 0: none; otherwise the answer times out after it
  Colour echoForeground = Colour::White;
  Colour echoBackground = Colour::Black;
  bool hotKey = false;  // the answer ends by itself at maxLength
  bool echo = false;
  bool escape = false;  // the Escape key alone ends the answer as kEscapeAnswer
  bool moveToNextLine = true;  // after Enter, a hot-key end or the Escape key
};

// Reads an answer from the tracked cursor on; the door kit's limits end the visit from inside
// the wait.
Answer readAnswer(const AnswerRules& rules);

}  // namespace console
