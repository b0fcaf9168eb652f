// The caller's terminal settings and the signals that end a visit.
#pragma once

namespace console::terminal {

// Puts the terminal on fd into raw mode (no echo, no line editing, bytes as they come),
// remembering its settings to put back; does nothing when fd is no terminal. keepSignals keeps
// Ctrl-C and Ctrl-\ working, for a sysop at the console (Ctrl-Z does not stop the door).
void enterRaw(int fd, bool keepSignals);
// The number of rows of the terminal on fd; 0 when fd is no terminal or does not say.
int rows(int fd);
// Puts the remembered settings back; harmless when there are none, safe in a signal handler.
void restore();

// Ignores SIGPIPE (a failed write reports the lost line instead) and makes SIGHUP, SIGTERM,
// SIGINT and SIGQUIT (on Windows: Ctrl-C, Ctrl-Break, the console window closed, logoff and
// shutdown) mark the line as gone and wake every wait at once. If the program is still running
// a second later, it puts the terminal back and ends.
void catchSignals();
// The program is ending by itself (the fatal report with its pause and log line): a hang-up
// signal from now on no longer cuts it short.
void holdWatchdog();
// Readable once one of those signals has arrived (on Windows: the number of an event handle
// that is signalled then); -1 before catchSignals.
int wakeFd();
// Whether one of those signals has arrived.
bool signalled();

}  // namespace console::terminal
