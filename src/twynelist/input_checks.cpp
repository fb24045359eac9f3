/*
 * Classifies an input file before the merge, using stat and, for a regular non-empty file, reading
 * blocks until a non-blank byte or the end-of-file mark. HoldsText scans one block and ScanForText
 * repeats it, carrying whether the end mark was met. System errors other than not-found go to
 * EndListOnError.
 */
#include "input_checks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_identity.h"
#include "line_scan.h"
#include "list_failures.h"

namespace {

bool IsBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads until a line with text, the end-of-file mark or the end of the file.
InputState ScanForText(int fd, const std::string& fullName) {
  char block[16 * 1024];
  bool ended = false;
  while (!ended) {
    const ssize_t got = read(fd, block, sizeof block);
    // A read interrupted by a signal is retried rather than treated as an error.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) EndListOnError(errno, false, "input file", fullName);
    if (got == 0) break;
    if (HoldsText(std::string_view(block, static_cast<size_t>(got)), ended)) {
      return InputState::ready;
    }
  }
  return InputState::nothingToProcess;
}

}  // namespace

bool HoldsText(std::string_view bytes, bool& ended) {
  for (char c : bytes) {
    if (c == endOfFileMark) {
      ended = true;
      return false;
    }
    if (!IsBlankOrLineEnd(c)) return true;
  }
  return false;
}

InputState CheckInput(const std::string& name, const std::string& fullName) {
  struct stat status;
  if (stat(name.c_str(), &status) != 0) {
    if (IsNotFound(errno)) return InputState::missing;
    EndListOnError(errno, false, "input file", fullName);
  }
  if (S_ISDIR(status.st_mode)) return InputState::missing;
  // Anything that is neither a directory nor a regular file counts as ready without being read, so
  // its bytes are left for the merge.
  if (!S_ISREG(status.st_mode)) return InputState::ready;
  if (status.st_size == 0) return InputState::empty;
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (IsNotFound(errno)) return InputState::missing;
    EndListOnError(errno, false, "input file", fullName);
  }
  const InputState state = ScanForText(fd, fullName);
  close(fd);
  return state;
}
