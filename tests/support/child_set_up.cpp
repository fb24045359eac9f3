/*
 * Work for a forked child before exec: TakeStandardFiles rewires its descriptors, Limit caps
 * resources, and ExecProgram, which never returns, replaces the process last.
 */
#include "child_set_up.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

void TakeStandardFiles(int in, int out, int err) {
  setsid();
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  // dup2 onto itself (the tests run with standard input closed) keeps close-on-exec.
  for (int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) fcntl(standard, F_SETFD, 0);
  // Every descriptor from 3 up is closed, so the program inherits only the three standard files.
  close_range(3, ~0U, 0);
}

void Limit(int resource, long value) {
  if (value <= 0) return;
  const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
  setrlimit(resource, &limit);
}

void ExecProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}
