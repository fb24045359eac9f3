/*
 * Gives the terminal back from signal handlers, using only state copied in beforehand: the restore
 * bytes, the saved termios modes and flags saying whether the full screen or raw input is on.
 * Ending signals give it back and then take their default action; SIGTSTP gives it back, stops,
 * and notes the resume on continuing. Resume and resize set flags and write a byte to a self-pipe
 * so a poll on SignalWakeFd wakes; TakeSignals drains the pipe and clears the flags.
 */
#include "console/terminal_guard.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

int terminal = -1;
// A fixed buffer, so the handler needs no allocation; a longer sequence is cut to 1024 bytes.
char restoreBytes[1024];
std::size_t restoreLength = 0;
termios savedModes{};
bool modesSaved = false;
int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t fullScreenOn = 0;
volatile std::sig_atomic_t rawInputOn = 0;
volatile std::sig_atomic_t resumed = 0;
volatile std::sig_atomic_t resized = 0;

void GiveBack() {
  if (fullScreenOn) {
    const ssize_t ignored = write(terminal, restoreBytes, restoreLength);
    (void)ignored;
  }
  if ((fullScreenOn || rawInputOn) && modesSaved) tcsetattr(terminal, TCSANOW, &savedModes);
}

void Wake() {
  const char byte = 1;
  const ssize_t ignored = write(wakePipe[1], &byte, 1);
  (void)ignored;
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void GiveTerminalBack(int signal) {
  GiveBack();
  fullScreenOn = 0;
  rawInputOn = 0;
  std::signal(signal, SIG_DFL);
  // With the default action back, raising the signal again ends the program as it would have
  // without the guard.
  std::raise(signal);
}

// Stops with the terminal given back; carries on here once continued.
void Suspend(int) {
  const int savedErrno = errno;
  GiveBack();
  std::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  // SIGTSTP is blocked while its own handler runs, so it is unblocked for the raise to stop the
  // process now.
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  std::raise(SIGTSTP);
  // Execution resumes here after SIGCONT; the handler is put back for the next stop.
  Handle(SIGTSTP, Suspend);
  resumed = 1;
  Wake();
  errno = savedErrno;
}

void NoteResumed(int) {
  const int savedErrno = errno;
  resumed = 1;
  Wake();
  errno = savedErrno;
}

void NoteResized(int) {
  const int savedErrno = errno;
  resized = 1;
  Wake();
  errno = savedErrno;
}
}  // namespace

void InstallTerminalGuard(int terminalFd, std::string_view restoreSequence) {
  terminal = terminalFd;
  restoreLength = std::min(restoreSequence.size(), sizeof restoreBytes);
  std::memcpy(restoreBytes, restoreSequence.data(), restoreLength);
  modesSaved = tcgetattr(terminal, &savedModes) == 0;
  if (pipe(wakePipe) == 0)
    for (int fd : wakePipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  for (int signal : EndingSignals) {
    struct sigaction previous {};
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;  // e.g. SIGHUP under nohup
    Handle(signal, GiveTerminalBack);
  }
  struct sigaction previous {};
  sigaction(SIGTSTP, nullptr, &previous);
  if (previous.sa_handler != SIG_IGN) Handle(SIGTSTP, Suspend);
  Handle(SIGCONT, NoteResumed);
  Handle(SIGWINCH, NoteResized);
}

void GuardFullScreen(bool on) { fullScreenOn = on; }
void GuardRawInput(bool on) { rawInputOn = on; }

int SignalWakeFd() { return wakePipe[0]; }

NotedSignals TakeSignals() {
  char drained[64];
  // The pipe is non-blocking, so the loop ends once it is empty.
  while (wakePipe[0] >= 0 && read(wakePipe[0], drained, sizeof drained) > 0) {
  }
  NotedSignals noted{resumed != 0, resized != 0};
  resumed = 0;
  resized = 0;
  return noted;
}
