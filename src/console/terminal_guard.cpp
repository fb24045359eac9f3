#include "console/terminal_guard.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int TerminalFds[] = {STDIN_FILENO, STDOUT_FILENO};

char restoreBytes[512];
std::size_t restoreLength = 0;
termios savedModes[2];
bool modesSaved[2] = {false, false};
volatile std::sig_atomic_t fullScreenOn = 0;
volatile std::sig_atomic_t rawInputOn = 0;

void GiveTerminalBack(int signal) {
  if (fullScreenOn) {
    const ssize_t ignored = write(STDOUT_FILENO, restoreBytes, restoreLength);
    (void)ignored;
  }
  if (fullScreenOn || rawInputOn)
    for (int i = 0; i < 2; ++i)
      if (modesSaved[i]) tcsetattr(TerminalFds[i], TCSANOW, &savedModes[i]);
  fullScreenOn = 0;
  rawInputOn = 0;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
}  // namespace

void InstallTerminalGuard(std::string_view restoreSequence) {
  restoreLength = std::min(restoreSequence.size(), sizeof restoreBytes);
  std::memcpy(restoreBytes, restoreSequence.data(), restoreLength);
  for (int i = 0; i < 2; ++i) modesSaved[i] = tcgetattr(TerminalFds[i], &savedModes[i]) == 0;
  for (int signal : EndingSignals) {
    struct sigaction action {}, previous{};
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;  // e.g. SIGHUP under nohup
    action.sa_handler = GiveTerminalBack;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

void GuardFullScreen(bool on) { fullScreenOn = on; }
void GuardRawInput(bool on) { rawInputOn = on; }
