/*
 * Opens, writes and closes the print output behind the shared channel. A target is either a path,
 * opened straight away, or a shell command, which OpenPrintOutput only records; the first
 * WritePrintOutput then spawns it with a pipe on its standard input. Writes are converted to UTF-8
 * when utf8Output is set. A failed write sets outputFailed, so later writes do nothing until
 * ClosePrintOutput. ClosePrintOutput reports any failure, including the command's exit status, and
 * resets the channel's output fields. SIGPIPE is ignored from opening a command target until it is
 * closed.
 */
#include "help/print/print_output.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "console/glyph_set.h"
#include "help/print/output_character_set.h"
#include "help/print/printer_ports.h"

extern char** environ;

namespace {

// While a print command runs, a write to it after it has ended must fail
// with an error instead of ending the program.
struct sigaction SavedPipeAction;

// A four-character printer name ending in 1, 2 or 3 maps to printer port 0, 1 or 2; for example, a
// trailing '2' gives port 1. Any other name is used as the target as it stands.
PrintTarget TargetOf(const PrintChannel& channel) {
  if (channel.destination == PrintDestination::Printer && channel.outputName.size() == 4) {
    const int port = channel.outputName[3] - '1';
    if (port >= 0 && port <= 2) return PrinterTarget(port);
  }
  return {false, channel.outputName, false};
}

// Opened without waiting (a FIFO without a reader fails instead of hanging);
// writes then wait as usual, as a printer needs.
bool OpenPath(PrintChannel& channel, const PrintTarget& target, OutputMode mode) {
  // When mustExist is set the path is not created, so a missing one fails to open.
  const int create = target.mustExist ? 0 : O_CREAT;
  const int flags = O_WRONLY | create | O_CLOEXEC | O_NONBLOCK | (mode == OutputMode::Append ? O_APPEND : O_TRUNC);
  const int fd = open(target.where.c_str(), flags, 0666);
  if (fd < 0) return false;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  struct stat st {};
  // A character device gets the raw bytes; only other files may be written as UTF-8.
  const bool device = fstat(fd, &st) == 0 && S_ISCHR(st.st_mode);
  channel.output = fdopen(fd, mode == OutputMode::Append ? "a" : "w");
  if (!channel.output) {
    // fdopen failed, so the descriptor was not taken over by a stream and is closed here.
    close(fd);
    return false;
  }
  channel.utf8Output = !device && LocaleIsUtf8();
  return true;
}

// The command's output and messages would spoil the full screen; they go
// to /dev/null, and the job's success is its exit status.
bool StartCommand(PrintChannel& channel) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe's read end becomes the command's standard input.
  posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // The child gets SIGPIPE back at its default action, because this process ignores it while a
  // command runs.
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const char* argv[] = {"sh", "-c", channel.pendingCommand.c_str(), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, "/bin/sh", &actions, &attributes, const_cast<char* const*>(argv), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the read end is closed, so the command sees end of input once the write
  // end is closed.
  close(fds[0]);
  if (failed || !(channel.output = fdopen(fds[1], "w"))) {
    close(fds[1]);
    // The write end is closed first, so the spawned command reaches end of input and the wait can
    // end.
    if (!failed) waitpid(pid, nullptr, 0);
    return false;
  }
  channel.commandProcess = pid;
  return true;
}

bool CommandEndedWell(int pid) {
  int status = 0;
  // waitpid is retried while a signal interrupts it; any other error counts as a failed job.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool OpenPrintOutput(PrintChannel& channel, OutputMode mode) {
  channel.outputFailed = false;
  const PrintTarget target = TargetOf(channel);
  if (!target.isCommand) return OpenPath(channel, target, mode);
  // An empty command fails at open time, before any signal action is changed.
  if (target.where.empty()) return false;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  // The previous SIGPIPE action is saved for ClosePrintOutput to put back.
  sigaction(SIGPIPE, &ignore, &SavedPipeAction);
  channel.pendingCommand = target.where;
  channel.utf8Output = LocaleIsUtf8();
  return true;
}

bool PrintOutputOpen(const PrintChannel& channel) {
  return channel.output != nullptr || !channel.pendingCommand.empty();
}

void WritePrintOutput(PrintChannel& channel, std::string_view text) {
  if (channel.outputFailed) return;
  // A failed start marks the job failed, so no later write tries the start again.
  if (!channel.output && !channel.pendingCommand.empty() && !StartCommand(channel)) {
    channel.outputFailed = true;
    return;
  }
  if (!channel.output) return;
  const std::string bytes = channel.utf8Output ? Utf8PrintText(text) : std::string(text);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), channel.output) == bytes.size();
  // Each write is flushed, so a failure shows up on the line that caused it rather than at close.
  if (!written || std::fflush(channel.output) != 0) channel.outputFailed = true;
}

bool ClosePrintOutput(PrintChannel& channel) {
  bool ok = !channel.outputFailed;
  if (channel.output && std::fclose(channel.output) != 0) ok = false;
  // A command succeeds only when it exits normally with status 0; a signal or a nonzero status
  // fails the job.
  if (channel.commandProcess && !CommandEndedWell(channel.commandProcess)) ok = false;
  // A non-empty pendingCommand marks a command target, whose opening replaced the SIGPIPE action.
  if (!channel.pendingCommand.empty()) sigaction(SIGPIPE, &SavedPipeAction, nullptr);
  channel.output = nullptr;
  channel.commandProcess = 0;
  channel.pendingCommand.clear();
  channel.outputFailed = false;
  return ok;
}
