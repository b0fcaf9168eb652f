// The local terminal on POSIX: termios raw mode, signal-safe restore, blocking reads.
#include "hxnetapp/terminal.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace hx::term {
namespace {

// Sent on the way out so the sysop's colours are the terminal's own again.
constexpr char kResetAttributes[] = "\x1b[0m";

struct TerminalState {
  bool keysFromTerminal = false;
  bool rawActive = false;
  bool wroteSomething = false;
  termios original{};
  termios raw{};
};
TerminalState state;

// Async-signal-safe: only tcsetattr and write.
void restoreFromAnywhere() {
  if (state.wroteSomething) {
    ssize_t ignored = ::write(STDOUT_FILENO, kResetAttributes, sizeof kResetAttributes - 1);
    (void)ignored;
  }
  if (state.rawActive) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &state.original);
    state.rawActive = false;
  }
}

// Keys typed before the start are kept, so a run can be typed ahead.
void enterRaw() {
  if (state.keysFromTerminal && tcsetattr(STDIN_FILENO, TCSADRAIN, &state.raw) == 0) {
    state.rawActive = true;
  }
}

// Ctrl-C, hang-up, termination: terminal back as it was, then the usual end.
void onTerminatingSignal(int signal) {
  restoreFromAnywhere();
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// Ctrl-Z: the shell gets its own terminal modes while the program is stopped.
void onSuspendSignal(int) {
  restoreFromAnywhere();
  std::signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
}

// Back from a stop: keys one at a time again.
void onContinueSignal(int) {
  enterRaw();
  std::signal(SIGTSTP, onSuspendSignal);
}

// Installs a signal handler; reads it interrupts are retried by their callers.
void installHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

// Takes the keyboard: keys one at a time without echo when standard input is a terminal.
void open() {
  std::setlocale(LC_ALL, "");
  std::signal(SIGPIPE, SIG_IGN);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) installHandler(signal, onTerminatingSignal);
  std::atexit(restore);
  state.keysFromTerminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &state.original) == 0;
  if (!state.keysFromTerminal) return;
  state.raw = state.original;
  // Keys arrive one at a time without echo; Ctrl-C still interrupts; output is sent as written.
  state.raw.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
  state.raw.c_lflag &= ~(ICANON | ECHO | ECHONL | IEXTEN);
  state.raw.c_oflag &= ~OPOST;
  state.raw.c_cflag |= CS8;
  state.raw.c_cc[VMIN] = 1;
  state.raw.c_cc[VTIME] = 0;
  installHandler(SIGTSTP, onSuspendSignal);
  installHandler(SIGCONT, onContinueSignal);
  enterRaw();
}

// Puts the terminal back as it was; safe to call more than once.
void restore() {
  restoreFromAnywhere();
  state.wroteSomething = false;
}

// True when the locale wants UTF-8 rather than raw CP437 bytes.
bool localeIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// Writes bytes to the screen; false when the terminal is gone.
bool write(std::string_view bytes) {
  state.wroteSomething = true;
  while (!bytes.empty()) {
    ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Blocks until a byte comes in; kEndOfInput at the end of input.
int readByte() {
  for (;;) {
    unsigned char byte = 0;
    ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    return kEndOfInput;
  }
}

// The next byte if one comes within `milliseconds`, else kNoByte.
int readByteWithin(int milliseconds) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready;
  do {
    ready = poll(&input, 1, milliseconds);
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return kNoByte;
  return readByte();
}

// True when keys come from a terminal rather than a pipe or file.
bool keysFromTerminal() { return state.keysFromTerminal; }

}  // namespace hx::term
