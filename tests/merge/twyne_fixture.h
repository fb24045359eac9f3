#pragma once
// A test that runs the built twyne in a fresh directory of its own.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "twyne_process.h"

// Memory limits and peaks mean nothing under the address sanitizer, which
// reserves a large shadow of the address space.
#if defined(__SANITIZE_ADDRESS__)
#define TWYNE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TWYNE_ADDRESS_SANITIZER 1
#endif
#endif

// Its leak check at the end of a run needs files of its own, so limits on
// open files are not tried under it.
#if defined(TWYNE_ADDRESS_SANITIZER)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif

inline const std::string helpLine = "\nFor help, enter TWYNE without any parameters.\n";
inline const std::string tempName = "#temp_m#.$$$";

inline std::string Question(const std::string& path) {
  return "\n\"" + path + "\" exists.  Overwrite it? (Y/N) ";
}

inline std::string Aborting(const std::string& path, const std::string& ending) {
  return "\nAborting - \"" + path + "\"" + ending + "\n" + helpLine;
}

class TwyneRuns : public testing::Test {
 public:
  TempDirectory dir;

  TwyneRun Run(const std::vector<std::string>& arguments, const RunOptions& options = {}) {
    return RunTwyne(arguments, dir.path, options);
  }
  std::string Path(const std::string& name) const { return dir / name; }
  void Write(const std::string& name, const std::string& contents) { WriteFile(Path(name), contents); }
  std::string Read(const std::string& name) const { return ReadFile(Path(name)); }

  // Runs twyne with the FIFO "pipe" among its inputs: once the run has made
  // its temporary file it waits on the pipe; then `meanwhile` runs, and the
  // pipe delivers `piped` and ends, unless `meanwhile` ended the run itself.
  TwyneRun RunStalled(const std::vector<std::string>& arguments, const std::function<void(pid_t)>& meanwhile,
                      const std::string& piped = "", const RunOptions& options = Answering("y"));
};
