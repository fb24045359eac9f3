#include "finish_output.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "interrupts.h"
#include "report_error.h"
#include "runtime_error.h"

namespace {

// The output's status, taken before it is closed.
struct stat OutputStatus(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0) RuntimeError(errno, Activity::Other, "status of output");
  return status;
}

void CloseOutput(int fd) {
  if (close(fd) != 0) RuntimeError(errno, Activity::Writing, "close of output");
}

// Only an ordinary file is deleted when empty: never a device such as /dev/null.
void FinishNamedOutput(const MergeRequest& request, int fd) {
  const struct stat status = OutputStatus(fd);
  CloseOutput(fd);
  if (S_ISREG(status.st_mode) && status.st_size == 0 &&
      unlink(request.fileNames[2].c_str()) != 0) {
    RuntimeError(errno, Activity::Other, "removal of empty output");
  }
}

// The input stays whole until one rename puts the synced result in its place.
void ReplaceInput(MergeRequest& request, const MergeFiles& files, LineReader& replaced) {
  if (HasDataAfterEndMark(replaced)) {
    request.errorCode = 11;
    ReportError(request);
  }
  const struct stat status = OutputStatus(files.output);
  if (status.st_size == 0) {
    RemoveScratchFile();
    return;
  }
  if (fsync(files.output) != 0) RuntimeError(errno, Activity::Writing, "sync of output");
  CloseOutput(files.output);
  const std::string& temp = request.fileNames[2];
  const std::string& target = request.fileNames[files.replacedName];
  BlockInterrupts();
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    RuntimeError(errno, Activity::Other, "replacement of input");
  }
  ForgetScratchFile();
  UnblockInterrupts();
}

}  // namespace

void FinishOutput(MergeRequest& request, const MergeFiles& files, MergeState& state) {
  FlushOutput(state.output);
  if (files.replacedName < 0) {
    FinishNamedOutput(request, files.output);
  } else {
    ReplaceInput(request, files, files.replacedName == 0 ? state.input1.reader : state.input2.reader);
  }
}
