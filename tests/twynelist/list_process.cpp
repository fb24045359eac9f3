/*
 * Runs a built program as a forked child whose standard input, output and error are in-memory
 * files, then waits for it and reads its output back. StartProgram returns at once with the
 * child's pid and its output and error descriptors. FinishProgram must follow for each start,
 * because it reaps the child and closes those descriptors. RunTwynelist chains the two for the
 * common case.
 */
#include "list_process.h"

#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../merge/memory_file.h"
#include "child_set_up.h"

namespace {

// Runs only in the child and never returns. A directory that cannot be entered ends the child with
// 126. LC_ALL is set to C so that the program's behaviour does not depend on the tester's locale.
[[noreturn]] void Become(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& directory, long fileSizeLimit, int in, int out,
                         int err) {
  TakeStandardFiles(in, out, err);
  if (chdir(directory.c_str()) != 0) _exit(126);
  setenv("LC_ALL", "C", 1);
  Limit(RLIMIT_FSIZE, fileSizeLimit);
  ExecProgram(program, arguments);
}

}  // namespace

std::string TwynelistProgram() { return TWYNELIST_PROGRAM; }

// Every program is built at the top of the build tree.
std::string TwyneProgram() {
  return std::filesystem::path(TWYNELIST_PROGRAM).parent_path() / "twyne";
}

StartedProgram StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& directory, const std::string& input,
                            long fileSizeLimit) {
  StartedProgram started;
  const int in = MemoryFile(input);
  started.out = MemoryFile("");
  started.err = MemoryFile("");
  started.pid = fork();
  if (started.pid == 0) Become(program, arguments, directory, fileSizeLimit, in, started.out, started.err);
  // The child has its own copy of the input descriptor after fork, so the parent's copy can be
  // closed here.
  close(in);
  return started;
}

ProgramRun FinishProgram(const StartedProgram& started) {
  ProgramRun run;
  int status = 0;
  waitpid(started.pid, &status, 0);
  // exitCode keeps its -1 unless the child exited normally, for example when a signal ended it.
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.out = MemoryFileContents(started.out);
  run.err = MemoryFileContents(started.err);
  close(started.out);
  close(started.err);
  return run;
}

ProgramRun RunTwynelist(const std::vector<std::string>& arguments, const std::string& directory,
                        const std::string& input) {
  return FinishProgram(StartProgram(TwynelistProgram(), arguments, directory, input));
}

// The first number of /proc/PID/syscall is the call the process is in; 0 is read.
bool WaitingInRead(pid_t pid) {
  std::ifstream calls("/proc/" + std::to_string(pid) + "/syscall");
  std::string number;
  // A file that cannot be read, or any first number other than "0", gives false.
  return calls >> number && number == "0";
}
