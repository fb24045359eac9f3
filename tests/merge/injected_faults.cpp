// Preloaded into twyne by the fault tests (LD_PRELOAD), so that chosen system
// calls fail the way a failing disk or a busy neighbour would make them fail.
// TWYNE_TEST_FAULT names one fault:
//   status:NAME:N       looking at a file whose name ends in /NAME (or is NAME)
//                       works N times, then fails with EIO from then on
//   sync-directory      fsync of a directory fails with EIO
//   no-exchange         renameat2 cannot swap two names (EINVAL), as on a file
//                       system without that feature
//   append-before-rename:TEXT
//                       just before a rename, another program appends TEXT to
//                       the file that the rename replaces
// The real calls are made straight to the kernel, so nothing else is needed.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

enum class Fault { None, Status, SyncDirectory, NoExchange, AppendBeforeRename };

Fault fault = Fault::None;
char argument[256];   // the name, or the text to append
long statusCallsLeft = 0;

[[gnu::constructor]] void ReadFault() {
  const char* setting = std::getenv("TWYNE_TEST_FAULT");
  if (setting == nullptr) return;
  const std::string_view text(setting);
  if (text.starts_with("status:")) {
    const char* name = setting + 7;
    const char* colon = std::strrchr(name, ':');
    if (colon == nullptr) return;
    std::snprintf(argument, sizeof argument, "%.*s", static_cast<int>(colon - name), name);
    statusCallsLeft = std::atol(colon + 1);
    fault = Fault::Status;
  } else if (text == "sync-directory") {
    fault = Fault::SyncDirectory;
  } else if (text == "no-exchange") {
    fault = Fault::NoExchange;
  } else if (text.starts_with("append-before-rename:")) {
    std::snprintf(argument, sizeof argument, "%s", setting + 21);
    fault = Fault::AppendBeforeRename;
  }
}

bool EndsWithName(std::string_view path) {
  const std::string_view name(argument);
  if (path.ends_with(" (deleted)")) path.remove_suffix(10);
  return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

// What the call looks at: the path, or for an empty path the open file.
bool LooksAtTheFile(int fd, const char* path) {
  if (path != nullptr && path[0] != '\0') return EndsWithName(path);
  char link[64];
  char target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t size = readlink(link, target, sizeof target);
  return size > 0 && EndsWithName(std::string_view(target, static_cast<size_t>(size)));
}

int Status(int fd, const char* path, struct stat* status, int flags) {
  if (fault == Fault::Status && LooksAtTheFile(fd, path) && statusCallsLeft-- <= 0) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(syscall(SYS_newfstatat, fd, path, status, flags));
}

bool IsDirectory(int fd) {
  struct stat status;
  return syscall(SYS_newfstatat, fd, "", &status, AT_EMPTY_PATH) == 0 && S_ISDIR(status.st_mode);
}

void AppendTo(int directory, const char* name) {
  const int fd = static_cast<int>(syscall(SYS_openat, directory, name, O_WRONLY | O_APPEND | O_CLOEXEC));
  if (fd < 0) return;
  if (syscall(SYS_write, fd, argument, std::strlen(argument)) < 0) {
    // The test sees that nothing changed.
  }
  syscall(SYS_close, fd);
}

}  // namespace

extern "C" {

int fstat(int fd, struct stat* status) noexcept { return Status(fd, "", status, AT_EMPTY_PATH); }
int fstatat(int fd, const char* path, struct stat* status, int flags) noexcept {
  return Status(fd, path, status, flags);
}
int stat(const char* path, struct stat* status) noexcept { return Status(AT_FDCWD, path, status, 0); }
int lstat(const char* path, struct stat* status) noexcept {
  return Status(AT_FDCWD, path, status, AT_SYMLINK_NOFOLLOW);
}

int fsync(int fd) {
  if (fault == Fault::SyncDirectory && IsDirectory(fd)) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags) noexcept {
  if (fault == Fault::NoExchange && (flags & RENAME_EXCHANGE) != 0) {
    errno = EINVAL;
    return -1;
  }
  if (fault == Fault::AppendBeforeRename) AppendTo(toDirectory, to);
  return static_cast<int>(syscall(SYS_renameat2, fromDirectory, from, toDirectory, to, flags));
}

}  // extern "C"
