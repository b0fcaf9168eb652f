// The door kit's start-up plan and end-of-visit texts, apart from the line and the exit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zodoor/console/connect_back.h"
#include "zodoor/console/door_tail.h"
#include "zodoor/console/dropfile.h"

namespace console::kit {

// What a visit starts with, worked out from the command tail and the files it names.
struct Plan {
  std::string refusal;         // not empty: the visit cannot start, and the kit shows this reason
  std::vector<std::string> warnings;  // said on standard error as the visit starts
  bool local = false;
  Charset charset = Charset::Probe;  // -CP437UTF8 or -CP437; else the probe or the locale
  std::string bbsName;
  std::string callerName;
  int node = 0;                // 0: unknown, and node 1's report files are used
  int64_t secondsLeft = -1;    // -1: no limit; 0: no time left
  dropfile::Graphics graphics = dropfile::Graphics::Unknown;
  int socket = -1;             // the caller's socket; -1 for standard input/output
  // DOOR32.SYS comm type 0: the handle on line 2, the caller's socket when standard
  // input/output carries no caller (see InitDoor); -1 when none or when the line is decided.
  int localHandle = -1;
  bool rawSocket = false;      // -RAW: that socket carries the caller's bytes without telnet
  std::optional<connect_back::Address> connect;  // -CONNECT: the line is a connection to it
};

// Reads the tail and the setup and drop files it names (relative to the current directory).
Plan planVisit(std::string_view tail);

// The inactivity message for a limit in seconds (below 60 counts as 300):
// "Keyboard timeout after 4.0 minutes . . ." for 240.
std::string idleMessage(int idleTimeoutSeconds);
}  // namespace console::kit
