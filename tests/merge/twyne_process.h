#pragma once
// Runs the built twyne as a user would, without a controlling terminal, and
// looks at the files it leaves.

#include <string>
#include <sys/types.h>
#include <vector>

#include "test_files.h"

struct TwyneRun {
  int exitCode = -1;  // -1 when a signal ended it
  int signal = 0;
  long peakKib = 0;   // peak resident memory
  std::string out;
  std::string err;
};

struct RunOptions {
  std::string input;        // standard input; empty means end of input at once
  int standardInput = -1;   // or this file instead, when not -1
  std::string locale = "C";
  int fileLimit = 0;        // open files allowed, when not 0
  long fileSizeLimit = 0;   // bytes a file may grow to, when not 0
  long memoryLimit = 0;     // bytes of address space, when not 0
  bool asNobody = false;    // run as the unprivileged user when started as root
  bool inDeletedDirectory = false;  // the working directory is removed before the start
  long failingCall = -1;    // a system call number that fails with EPERM, when not -1
  int standardOutput = -1;  // standard output goes to this file instead, when not -1
  std::string fault;        // a fault the preloaded injected_faults library makes, when not empty
  int ignoredSignal = 0;    // a signal the run starts with ignored, as under nohup, when not 0
};

inline RunOptions WithFault(std::string fault, std::string input = "y") {
  RunOptions options;
  options.input = std::move(input);
  options.fault = std::move(fault);
  return options;
}

inline RunOptions Answering(std::string input) {
  RunOptions options;
  options.input = std::move(input);
  return options;
}

inline RunOptions InLocale(std::string locale) {
  RunOptions options;
  options.locale = std::move(locale);
  return options;
}

inline RunOptions WithFileLimit(int files) {
  RunOptions options;
  options.fileLimit = files;
  return options;
}

struct StartedTwyne {
  pid_t pid = -1;
  int out = -1;   // what the run writes to standard output, unless it was sent elsewhere
  int err = -1;
};

StartedTwyne StartTwyne(const std::vector<std::string>& arguments, const std::string& directory,
                        const RunOptions& options = {});
TwyneRun FinishTwyne(const StartedTwyne& started);
TwyneRun RunTwyne(const std::vector<std::string>& arguments, const std::string& directory,
                  const RunOptions& options = {});
