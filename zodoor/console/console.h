// The door console: every screen operation of the door layer, with its colour markup.
// Texts are code page 437 bytes. Rows 1..23 and columns 1..80 count from 1.
#pragma once

#include <string>
#include <string_view>

#include "zodoor/console/door_state.h"

namespace door {

void ClearScreen(int background);
void DisplayText(std::string_view text, int foreground, int background, int blink, int beep,
                 int row, int column, int newLine, int centre, int caseMode, int markup);
void GetInput(int maxLength, long timeoutSeconds, int echoForeground, int echoBackground,
              int hotKey, std::string_view prompt, int promptForeground, int promptBackground,
              int row, int column, int echo);
void ClearField(int row, int column, int width, int background);
void DrawBox(int top, int left, int bottom, int right, int style, int foreground, int background,
             int fillForeground, int fillBackground, char fillChar, int shadow,
             std::string_view title, int titleForeground, int titleBackground);
void DrawLine(int row, int column, int length, std::string_view direction, int endCaps,
              int lineStyle, int unused1, int unused2, int foreground, int background);
void ShowFile(std::string_view fileName, int pause, int mode);
void PressEnter();
void NewLines(int count);
void FlushInput(int which);
void Delay(int seconds);

// Blank the door screen's body (rows 3..21) or its upper part (rows 3..9), columns 2..79.
void ClearWorkArea();
void ClearUpperArea();

// Door kit: start and end of a visit.
void InitDoor(std::string_view commandTail);
void DetectAnsi();
[[noreturn]] void ExitDoor(std::string_view mode);

// Why the door kit ends a visit from inside a prompt.
enum class VisitEnd { IdleTimeout, TimeExpired, CarrierLost };
// Door kit: shows the reason ("Keyboard timeout after 4.0 minutes . . .", "Sorry, but your time
// has expired!", "Carrier lost ...") and ends the visit and the program.
[[noreturn]] void EndVisit(VisitEnd why);

// One key from the caller for GetInput and the menus: 13 for Enter (CR, CR LF, CR NUL or LF,
// once), 8 for Backspace (8 or 127), printable bytes 32..126 as they are; escape sequences and
// other bytes are consumed and skipped. kReadTimeout / kReadHangup as Port::readByte.
int ReadKey(int timeoutMs);

}  // namespace door
