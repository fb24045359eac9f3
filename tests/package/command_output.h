#pragma once
// Runs a shell command line and collects what it writes, standard error
// included.
#include <string>

struct CommandOutput {
  int status = -1;  // the exit status; -1 when it did not exit
  std::string text;
};

CommandOutput RunCommand(const std::string& commandLine);
bool CommandInstalled(const std::string& name);
// A single-quoted shell word for text.
std::string ShellWord(const std::string& text);
