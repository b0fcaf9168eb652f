// The door kit's start-up plan and end-of-visit texts, apart from the line and the exit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zodoor/console/dropfile.h"

namespace door::kit {

// What a visit starts with, worked out from the command tail and the files it names.
struct Plan {
  std::string error;           // not empty: the visit cannot start, for this reason
  bool local = false;
  bool utf8 = false;           // -CP437UTF8 (a local visit also by a UTF-8 locale)
  std::string bbsName;
  std::string callerName;
  int node = 0;
  int64_t secondsLeft = -1;    // -1: no limit
  dropfile::Graphics graphics = dropfile::Graphics::Unknown;
  int socket = -1;             // the caller's socket; -1 for standard input/output
};

// Reads the tail and the setup and drop files it names (relative to the current directory).
Plan planVisit(std::string_view tail);

// The inactivity message for a limit in seconds (below 60 counts as 300):
// "Keyboard timeout after 4.0 minutes . . ." for 240.
std::string idleMessage(int idleTimeoutSeconds);
// The limit in seconds that an IdleTimeout value stands for.
int idleLimitSeconds(int idleTimeout);

}  // namespace door::kit
