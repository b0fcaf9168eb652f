// The player's terminal on POSIX: raw mode on standard input, escape sequences read as keys,
// and a pipe that a signal writes to, so that a wait for a key wakes at once.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "zodoor/base/cp437.h"
#include "zodoor/base/fd_io.h"
#include "zospy/key_decoder.h"
#include "zospy/terminal.h"

namespace zospy {

namespace {

// A lone Escape key, unless the rest of a sequence follows within this time.
constexpr int kSequenceWaitMs = 50;

struct termios saved;
volatile sig_atomic_t rawMode = 0;
volatile sig_atomic_t gotEnd = 0;
volatile sig_atomic_t gotResize = 0;
int wakePipe[2] = {-1, -1};
KeyDecoder decoder;

constexpr std::string_view kEnterScreen = "\x1b[?1049h\x1b[?25l";
constexpr std::string_view kLeaveScreen = "\x1b[0m\x1b[?25h\x1b[?1049l";

void wake() {
  char b = 1;
  ssize_t ignored = write(wakePipe[1], &b, 1);
  (void)ignored;
}

void onEnd(int) {
  gotEnd = 1;
  wake();
}

void onResize(int) {
  gotResize = 1;
  wake();
}

// Waits for standard input or the wake pipe, up to timeoutMs (-1: no limit); true when input
// is there.
bool waitForInput(int timeoutMs) {
  for (;;) {
    if (gotEnd) return false;
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
    const int ready = poll(fds, 2, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    if (fds[1].revents) {
      char drained[16];
      while (read(wakePipe[0], drained, sizeof drained) > 0) {
      }
      if (gotEnd || gotResize) return false;
    }
    if (fds[0].revents) return true;
  }
}

}  // namespace

bool inputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

void openScreen() {
  decoder.utf8 = cp437::localeIsUtf8();
  if (wakePipe[0] < 0 && pipe(wakePipe) == 0)
    for (int fd : wakePipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  struct sigaction end {};
  end.sa_handler = onEnd;
  sigemptyset(&end.sa_mask);
  for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) sigaction(sig, &end, nullptr);
  struct sigaction resize {};
  resize.sa_handler = onResize;
  sigemptyset(&resize.sa_mask);
  sigaction(SIGWINCH, &resize, nullptr);
  struct termios t;
  if (tcgetattr(STDIN_FILENO, &t) == 0) {
    saved = t;
    cfmakeraw(&t);
    // Ctrl-C still ends the program, through its handler; Ctrl-Z would leave the terminal raw.
    t.c_lflag |= ISIG;
    t.c_cc[VSUSP] = _POSIX_VDISABLE;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &t);
    rawMode = 1;
  }
  fdio::writeAll(STDOUT_FILENO, kEnterScreen);
}

void restoreTerminal() {
  if (!rawMode) return;
  fdio::writeAll(STDOUT_FILENO, kLeaveScreen);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  rawMode = 0;
}

ScreenSize screenSize() {
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return {};
  return {.rows = size.ws_row, .columns = size.ws_col};
}

Key readKey() {
  for (;;) {
    if (std::optional<Key> key = nextKey(decoder)) return *key;
    if (gotEnd) return {};
    if (gotResize) {
      gotResize = 0;
      return {.kind = KeyKind::kResize};
    }
    // An Escape with nothing after it yet may begin a sequence: its rest gets a moment.
    const bool pending = keysWaiting(decoder);
    if (!waitForInput(pending ? kSequenceWaitMs : -1)) {
      if (pending && !gotEnd && !gotResize) keysTimedOut(decoder);
      continue;
    }
    char bytes[256];
    const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return {};
    feedKeys(decoder, std::string_view(bytes, static_cast<size_t>(got)));
  }
}

}  // namespace zospy
