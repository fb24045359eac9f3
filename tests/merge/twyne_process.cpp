#include "twyne_process.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "child_set_up.h"
#include "memory_file.h"

namespace {

// A seccomp filter that makes one system call fail with EPERM.
void FailSystemCall(long number) {
  // Loads the system call number. If it equals `number`, the next instruction returns EPERM;
  // otherwise the jump skips one instruction to allow the call. The architecture field is not
  // checked.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(number), 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  // PR_SET_NO_NEW_PRIVS lets a process without CAP_SYS_ADMIN install a filter.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    // Code 125 marks a failure to set up the child, apart from any code twyne returns.
    _exit(125);
  }
}

// Only root can switch to another user, so asNobody is ignored for any other test user.
bool AsNobody(const RunOptions& options) { return options.asNobody && geteuid() == 0; }

// The build folder may be out of another user's reach (a clone under /root
// or another 0700 folder), so a run as that user starts a copy of the program
// in a folder everyone may enter. It is made once, in the test process.
const std::string& ProgramForEveryone() {
  // Function-local statics, so the folder and the copy are made on the first call and kept for the
  // rest of the test process.
  static const TempDirectory folder;
  static const std::string copy = [] {
    namespace fs = std::filesystem;
    // Owner gets all rights, and group and others may read and enter (0755), so the unprivileged
    // user can run the copy.
    fs::permissions(folder.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    fs::copy_file(TWYNE_PROGRAM, folder / "twyne");
    return folder / "twyne";
  }();
  return copy;
}

[[noreturn]] void BecomeTwyne(const std::vector<std::string>& arguments,
                              const std::string& directory, const RunOptions& options, int in,
                              int out, int err, const std::string& program) {
  TakeStandardFiles(in, out, err);
  // The child must be inside the directory before removing it, so the run starts in a directory
  // that no longer exists.
  if (chdir(directory.c_str()) != 0) _exit(126);
  if (options.inDeletedDirectory && rmdir(directory.c_str()) != 0) _exit(126);
  setenv("LC_ALL", options.locale.c_str(), 1);
  Limit(RLIMIT_NOFILE, options.fileLimit);
  Limit(RLIMIT_FSIZE, options.fileSizeLimit);
  Limit(RLIMIT_AS, options.memoryLimit);
  if (!options.fault.empty()) {
    setenv("LD_PRELOAD", INJECTED_FAULTS, 1);
    setenv("TWYNE_TEST_FAULT", options.fault.c_str(), 1);
  }
  // Every signal is reset to its default, except ignoredSignal, which is ignored. Calls for
  // signals that cannot be changed simply fail.
  for (int s = 1; s < NSIG; ++s) signal(s, s == options.ignoredSignal ? SIG_IGN : SIG_DFL);
  // The group is set first because, once the user id is dropped, the process could no longer
  // change its group.
  if (AsNobody(options) && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
  // Installed last, so none of the setup above goes through the failing call.
  if (options.failingCall >= 0) FailSystemCall(options.failingCall);
  ExecProgram(program, arguments);
}

}  // namespace

StartedTwyne StartTwyne(const std::vector<std::string>& arguments, const std::string& directory,
                        const RunOptions& options) {
  StartedTwyne started;
  // A given standard input is duplicated, so the caller keeps its own descriptor. The parent
  // closes this copy once the child has been forked.
  const int in = options.standardInput >= 0 ? dup(options.standardInput) : MemoryFile(options.input);
  started.out = MemoryFile("");
  started.err = MemoryFile("");
  // A given standard output is passed on as it is, and the caller closes it. started.out then
  // captures nothing.
  const int out = options.standardOutput >= 0 ? options.standardOutput : started.out;
  const std::string program = AsNobody(options) ? ProgramForEveryone() : TWYNE_PROGRAM;
  started.pid = fork();
  // BecomeTwyne ends in exec or _exit, so the child never returns here.
  if (started.pid == 0) BecomeTwyne(arguments, directory, options, in, out, started.err, program);
  close(in);
  return started;
}

TwyneRun FinishTwyne(const StartedTwyne& started) {
  TwyneRun run;
  int status = 0;
  rusage usage{};
  // wait4 also returns the child's resource use. On Linux, ru_maxrss is in KiB.
  wait4(started.pid, &status, 0, &usage);
  run.peakKib = usage.ru_maxrss;
  // Only one of exitCode and signal is set. The other keeps its default of -1 or 0.
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.out = MemoryFileContents(started.out);
  run.err = MemoryFileContents(started.err);
  close(started.out);
  close(started.err);
  return run;
}

TwyneRun RunTwyne(const std::vector<std::string>& arguments, const std::string& directory,
                  const RunOptions& options) {
  return FinishTwyne(StartTwyne(arguments, directory, options));
}
