#include "interrupts.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Signals sent from outside whose default action ends the process. The
// real-time signals, which end it too, are added by number.
constexpr int endingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGABRT, SIGTERM, SIGUSR1,  SIGUSR2, SIGALRM,
                                 SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR,  SIGSTKFLT, SIGIO};

// Signals that the program's own steps raise: a fault, or a write to a pipe
// nobody reads. They are not held off while the merge runs, since a write to
// a closed pipe must end the run from whichever thread makes it; they are
// held off only where the temporary file is made or renamed, steps of system
// calls alone, so that one sent from outside in that moment waits until the
// file is known.
constexpr int raisedSignals[] = {SIGPIPE, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

// Read by the signal handler, so only plain data it can use safely.
volatile sig_atomic_t scratchFileExists = 0;
int scratchDirectory = -1;
const char* scratchName = nullptr;
dev_t scratchDevice = 0;
ino_t scratchInode = 0;
termios savedTerminal;
volatile sig_atomic_t terminalFd = -1;

bool IsNotFound(int error) { return error == ENOENT || error == ENOTDIR; }

// Only calls that are safe in a signal handler; errno is kept as it was.
int EntryCheck() {
  const int savedErrno = errno;
  struct stat status;
  int result = -1;
  if (fstatat(scratchDirectory, scratchName, &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (!IsNotFound(errno)) result = errno;
  } else if (status.st_dev == scratchDevice && status.st_ino == scratchInode) {
    result = 0;
  }
  errno = savedErrno;
  return result;
}

// An entry that cannot be looked at is removed too: this run created it, and
// nothing has shown that it changed hands.
void RemoveIfOurs() {
  if (scratchFileExists && EntryCheck() != -1) unlinkat(scratchDirectory, scratchName, 0);
  scratchFileExists = 0;
}

void OnInterrupt(int signalNumber) {
  RemoveIfOurs();
  if (terminalFd >= 0) tcsetattr(terminalFd, TCSANOW, &savedTerminal);
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

template <typename Visit>
void ForEachEndingSignal(Visit visit) {
  for (int s : endingSignals) visit(s);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) visit(s);
}

sigset_t EndingSet() {
  sigset_t set;
  sigemptyset(&set);
  ForEachEndingSignal([&](int s) { sigaddset(&set, s); });
  return set;
}

// Every signal that would end the run, for the moments it must wait.
sigset_t HeldSet() {
  sigset_t set = EndingSet();
  for (int s : raisedSignals) sigaddset(&set, s);
  return set;
}

// A signal the run was started with ignored (nohup, a shell's background job)
// stays ignored, and a handler already there (a sanitizer's) is left alone.
void Handle(int signalNumber, const struct sigaction& action) {
  struct sigaction current {};
  if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void InstallInterruptHandlers() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_mask = EndingSet();
  ForEachEndingSignal([&](int s) { Handle(s, action); });
  for (int s : raisedSignals) Handle(s, action);
  signal(SIGXFSZ, SIG_IGN);
}

void BlockInterrupts() {
  const sigset_t set = HeldSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void UnblockInterrupts() {
  const sigset_t set = HeldSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void BlockEndingSignals() {
  const sigset_t set = EndingSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void UnblockEndingSignals() {
  const sigset_t set = EndingSet();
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

int ScratchFileCheck() { return scratchFileExists ? EntryCheck() : -1; }

void RememberTerminal(int fd, const termios& settings) {
  terminalFd = -1;
  savedTerminal = settings;
  terminalFd = fd;
}

void ForgetTerminal() { terminalFd = -1; }
