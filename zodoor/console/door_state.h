// The door-layer state that the door console, the door kit and the door screens share.
#pragma once

#include <cstdint>
#include <string>

#include "zodoor/base/door_identity.h"

namespace console {

struct State {
  bool AnsiMode = false;   // the caller's terminal understands ANSI
  bool ColorMode = false;  // colour output allowed
  int CursorRow = 1;       // tracked cursor, 1..23
  int CursorCol = 1;       // tracked cursor, 1..80
  // The door's name for the goodbye line and the status line, and its version after it there.
  std::string ProgramTitle{identity::kTitle};
  std::string ProgramVersion = " " + std::string(identity::kVersion);
  int IdleTimeout = 300;  // seconds of keyboard inactivity; below 60 means 300

  // Kept by the door kit.
  bool local = false;          // a local visit: the sysop at the console is the caller
  bool utf8 = false;           // send UTF-8 in place of CP437 bytes
  std::string bbsName;         // for the goodbye line
  std::string callerName;
  int node = 0;                // 0 when unknown
  int64_t timeLimitAtMs = -1;  // port clock time at which the allowance ends; -1 = no limit
};

// The one door-layer state of the process.
State& state();

// The inactivity limit in seconds that an IdleTimeout value stands for: below a minute, five
// minutes.
int idleLimitSeconds(int idleTimeout);

}  // namespace console
