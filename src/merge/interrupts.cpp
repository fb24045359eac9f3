#include "interrupts.h"

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};

// Read by the signal handler, so only plain data it can use safely.
volatile sig_atomic_t scratchFileExists = 0;
int scratchDirectory = -1;
const char* scratchName = nullptr;
dev_t scratchDevice = 0;
ino_t scratchInode = 0;
termios savedTerminal;
volatile sig_atomic_t terminalFd = -1;

// Only calls that are safe in a signal handler.
bool EntryIsOurs() {
  struct stat status;
  return fstatat(scratchDirectory, scratchName, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         status.st_dev == scratchDevice && status.st_ino == scratchInode;
}

void RemoveIfOurs() {
  if (scratchFileExists && EntryIsOurs()) unlinkat(scratchDirectory, scratchName, 0);
  scratchFileExists = 0;
}

void OnInterrupt(int signalNumber) {
  RemoveIfOurs();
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
  signal(SIGXFSZ, SIG_IGN);
}

void BlockInterrupts() {
  const sigset_t set = HandledSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void UnblockInterrupts() {
  const sigset_t set = HandledSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void RememberScratchFile(int dirFd, const char* name, dev_t device, ino_t inode) {
  scratchFileExists = 0;
  scratchDirectory = dirFd;
  scratchName = name;
  scratchDevice = device;
  scratchInode = inode;
  scratchFileExists = 1;
}

void ForgetScratchFile() { scratchFileExists = 0; }

void RemoveScratchFile() {
  BlockInterrupts();
  RemoveIfOurs();
  UnblockInterrupts();
}

bool ScratchFileIsOurs() { return scratchFileExists && EntryIsOurs(); }

void RememberTerminal(int fd, const termios& settings) {
  terminalFd = -1;
  savedTerminal = settings;
  terminalFd = fd;
}

void ForgetTerminal() { terminalFd = -1; }
