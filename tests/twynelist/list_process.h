#pragma once
// Runs the built twynelist (or twyne beside it) as a user would, without a
// controlling terminal, in a directory of the test's own.

#include <string>
#include <sys/types.h>
#include <vector>

#include "test_files.h"

struct ProgramRun {
  int exitCode = -1;  // -1 when a signal ended it
  std::string out;
  std::string err;
};

struct StartedProgram {
  pid_t pid = -1;
  int out = -1;
  int err = -1;
};

// The programs as built.
std::string TwynelistProgram();
std::string TwyneProgram();

// Starts program with arguments in directory, standard input holding input;
// files it writes may grow to fileSizeLimit bytes when that is not 0.
StartedProgram StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& directory, const std::string& input = "",
                            long fileSizeLimit = 0);
ProgramRun FinishProgram(const StartedProgram& started);

ProgramRun RunTwynelist(const std::vector<std::string>& arguments, const std::string& directory,
                        const std::string& input = "");

// Whether the process is waiting in a read() call now.
bool WaitingInRead(pid_t pid);
