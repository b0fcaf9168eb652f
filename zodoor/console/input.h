// Typed answers and key waits: GetInput, PressEnter, FlushInput, Delay, and the answer loop they
// share with the pauses that read a key without a prompt of their own.
#pragma once

#include <string_view>

namespace door {

void GetInput(int maxLength, long timeoutSeconds, int echoForeground, int echoBackground,
              int hotKey, std::string_view prompt, int promptForeground, int promptBackground,
              int row, int column, int echo);
void PressEnter();
void FlushInput(int which);
void Delay(int seconds);

struct AnswerRules {
  int maxLength = 0;        // 0: no limit
  long timeoutSeconds = 0;  // 0: none; otherwise LastInput becomes "-1" after it
  int echoForeground = 15;
  int echoBackground = 0;
  bool hotKey = false;  // the answer ends by itself at maxLength
  bool echo = false;
  bool moveToNextLine = true;  // after Enter or a hot-key end
};

// Reads an answer into LastInput from the tracked cursor on; the door kit's limits end the
// visit from inside the wait.
void readAnswer(const AnswerRules& rules);

}  // namespace door
