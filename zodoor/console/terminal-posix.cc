// Raw mode and its restoration, and the signals that end a visit, on POSIX.
#include "zodoor/console/terminal.h"

#include <fcntl.h>
#include <initializer_list>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace console::terminal {

namespace {

int savedFd = -1;
struct termios saved;
int wakePipe[2] = {-1, -1};
volatile sig_atomic_t gotSignal = 0;
volatile sig_atomic_t watchdogHeld = 0;

// Last resort when the visit did not end by itself after a hang-up: put the terminal back and go.
void onWatchdog(int) {
  restore();
  _exit(0);
}

// A hang-up or an order to end: the line counts as gone, and every wait wakes.
void onLineSignal(int) {
  // The watchdog starts with the first signal only, so that a stream of signals cannot delay it.
  if (!gotSignal && !watchdogHeld) alarm(1);
  gotSignal = 1;
  if (wakePipe[1] >= 0) {
    char b = 1;
    ssize_t ignored = write(wakePipe[1], &b, 1);
    (void)ignored;
  }
}

}  // namespace

void enterRaw(int fd, bool keepSignals) {
  struct termios t;
  if (!isatty(fd) || tcgetattr(fd, &t) != 0) return;
  if (savedFd < 0) {
    saved = t;
    savedFd = fd;
  }
  cfmakeraw(&t);
  if (keepSignals) {
    t.c_lflag |= ISIG;
    // A stopped door would leave the terminal raw and come back to the shell's settings:
    // Ctrl-Z is no key of the sysop's here.
    t.c_cc[VSUSP] = _POSIX_VDISABLE;
  }
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &t);
}

int rows(int fd) {
  struct winsize size {};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_row;
}

void restore() {
  if (savedFd >= 0) tcsetattr(savedFd, TCSANOW, &saved);
}

void catchSignals() {
  if (wakePipe[0] < 0 && pipe(wakePipe) == 0) {
    for (int fd : wakePipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, nullptr);

  // No SA_RESTART: a blocked read or write returns at once with EINTR.
  struct sigaction line {};
  line.sa_handler = onLineSignal;
  sigemptyset(&line.sa_mask);
  for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) sigaction(sig, &line, nullptr);

  struct sigaction watchdog {};
  watchdog.sa_handler = onWatchdog;
  sigemptyset(&watchdog.sa_mask);
  sigaction(SIGALRM, &watchdog, nullptr);
}

void holdWatchdog() {
  watchdogHeld = 1;
  alarm(0);
}

int wakeFd() { return wakePipe[0]; }

bool signalled() { return gotSignal != 0; }

}  // namespace console::terminal
