/*
 * Runs a shell line through popen with standard error merged and standard input from /dev/null,
 * keeping its text and exit status; CommandInstalled and ShellWord build on RunCommand to probe
 * for tools and to quote arguments.
 */
#include "command_output.h"

#include <cstdio>
#include <sys/wait.h>

CommandOutput RunCommand(const std::string& commandLine) {
  CommandOutput result;
  FILE* pipe = popen(("exec 2>&1 </dev/null; " + commandLine).c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.text.append(buffer, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

bool CommandInstalled(const std::string& name) {
  return RunCommand("command -v " + ShellWord(name)).status == 0;
}

std::string ShellWord(const std::string& text) {
  std::string word = "'";
  // For it's the word becomes 'it'\''s': the quote closes, an escaped quote follows, and a new
  // quote opens.
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}
