#include "help/colours/save_settings_block.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/console_state.h"
#include "help/colours/colour_scheme.h"
#include "help/colours/file_replacement.h"
#include "help/colours/settings_block_position.h"

namespace {

int LastError() { return errno != 0 ? errno : EIO; }

struct OpenFile {
  int fd = -1;
  explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

int CheckBlockInFile(int fd, off_t position) {
  SettingsBlock inFile;
  const ssize_t got = ::pread(fd, &inFile, sizeof inFile, position);
  if (got < 0) return LastError();
  const bool same = got == static_cast<ssize_t>(sizeof inFile) &&
                    std::memcmp(&inFile, &TheBlockInProgramFile, sizeof inFile) == 0;
  return same ? 0 : NotTheRunningProgram;
}

int CopyContents(int from, int to, off_t size) {
  std::array<char, 1 << 16> buffer;
  off_t at = 0;
  for (;;) {
    const ssize_t got = ::pread(from, buffer.data(), buffer.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LastError();
    if (got == 0) break;
    if (const int status = WriteAllAt(to, buffer.data(), static_cast<std::size_t>(got), at)) return status;
    at += got;
  }
  // A file that changed size while it was read is not the one we checked.
  return at == size ? 0 : NotTheRunningProgram;
}

// Owner and group are kept where this user may give them; the mode after
// them, since a change of owner clears the set-id bits.
int TakeOverFileFacts(int fd, const struct stat& facts) {
  if (::fchown(fd, facts.st_uid, facts.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), facts.st_gid) != 0) {
    // Neither may be given: the copy stays this user's, as a new file would.
  }
  if (::fchmod(fd, facts.st_mode & 07777) != 0) return LastError();
  const timespec times[2] = {facts.st_atim, facts.st_mtim};
  if (::futimens(fd, times) != 0) return LastError();
  return 0;
}

int WritePatchedCopy(const std::string& program, int original, const struct stat& facts, off_t position) {
  FileReplacement copy;
  if (const int status = CreateReplacement(program, copy)) return status;
  if (const int status = CopyContents(original, copy.fd, facts.st_size)) return status;
  const int patched = WriteAllAt(copy.fd, &TheSettingsBlock, sizeof TheSettingsBlock, position);
  if (patched != 0) return patched;
  if (const int status = TakeOverFileFacts(copy.fd, facts)) return status;
  return ReplaceWith(copy, program);
}

}  // namespace

int SaveSettingsBlock() {
  const std::string& program = TheConsoleState.ProgramPath;
  const auto position = SettingsBlockFilePosition();
  if (program.empty() || !position) return NotTheRunningProgram;
  // Replacing a file we could not have written would take it from its owner.
  if (::access(program.c_str(), W_OK) != 0) return LastError();
  const OpenFile original(program);
  if (original.fd < 0) return LastError();
  struct stat facts;
  if (::fstat(original.fd, &facts) != 0) return LastError();
  if (!S_ISREG(facts.st_mode)) return NotTheRunningProgram;
  const auto at = static_cast<off_t>(*position);
  if (const int status = CheckBlockInFile(original.fd, at)) return status;
  if (const int status = WritePatchedCopy(program, original.fd, facts, at)) return status;
  TheBlockInProgramFile = TheSettingsBlock;
  return 0;
}
