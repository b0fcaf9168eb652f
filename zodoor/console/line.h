// The caller's line behind the door console's port: standard input/output or an inherited
// socket, with every wait blocking on the line with a time-out.
#pragma once

#include <string>
#include <string_view>

#include "zodoor/console/port.h"

namespace console::line {

// The line's ends: descriptors on POSIX; on Windows 0 and 1 stand for standard input and output
// and any other number is the handle of the caller's socket.
struct Options {
  int inFd = 0;
  int outFd = 1;
  bool telnet = false;          // an inherited socket: strip telnet commands, double 0xFF
  int stallLimitMs = 240000;    // a line that takes no bytes for this long counts as lost
};

// The port of a line over the given descriptors (their blocking mode is left as found).
Port open(const Options& options);
// Why fd cannot carry the caller's line ("is not open", "is not a socket"); empty when it can.
std::string socketProblem(int fd);
// Whether standard input and output can carry a caller: each a terminal, a pipe or a socket
// (on Windows a console or a pipe), not the null device, a file or a closed descriptor.
bool standardIoCarriesACaller();
// Whether the door runs as root, which reads whatever a linked file names (POSIX; Windows has
// no such user, and says no).
bool runsAsRoot();
// Whether the line is gone: end of input, a read or write error, a hang-up signal.
bool gone();
// Sends the bytes that put the terminal back as the program ends, also after a signal has
// ended the visit (the terminal itself may still be there); gives up after a short wait.
void sendFinal(std::string_view bytes);

}  // namespace console::line
