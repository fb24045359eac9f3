#include "interrupts.h"

#include <csignal>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Read by the signal handler, so only plain data it can use safely.
std::string scratchPath;
volatile sig_atomic_t scratchFileExists = 0;
termios savedTerminal;
volatile sig_atomic_t terminalFd = -1;

void OnInterrupt(int signalNumber) {
  if (scratchFileExists) unlink(scratchPath.c_str());
  if (terminalFd >= 0) tcsetattr(terminalFd, TCSANOW, &savedTerminal);
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

sigset_t HandledSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : handledSignals) sigaddset(&set, s);
  return set;
}

}  // namespace

void InstallInterruptHandlers() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_mask = HandledSet();
  for (int s : handledSignals) sigaction(s, &action, nullptr);
}

void BlockInterrupts() {
  const sigset_t set = HandledSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void UnblockInterrupts() {
  const sigset_t set = HandledSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void RememberScratchFile(const std::string& path) {
  scratchFileExists = 0;
  scratchPath = path;
  scratchFileExists = 1;
}

void ForgetScratchFile() { scratchFileExists = 0; }

void RemoveScratchFile() {
  if (!scratchFileExists) return;
  unlink(scratchPath.c_str());
  scratchFileExists = 0;
}

void RememberTerminal(int fd, const termios& settings) {
  terminalFd = -1;
  savedTerminal = settings;
  terminalFd = fd;
}

void ForgetTerminal() { terminalFd = -1; }
