/*
 * Records a file's device, inode, mode, size and modification time from a stat result, so that a
 * later look can be compared with it. A lookup by descriptor or by directory entry returns an
 * empty identity when there is no file, and ends the program through StatusFailed on any other
 * failure. SameFile and Unchanged then compare two identities.
 */
#include "file_identity.h"

#include <cerrno>
#include <fcntl.h>

#include "runtime_error.h"

// Looking at a file is reading it: a failure other than "no such file" is
// the I/O failure it is, never taken for a missing or changed file.
void StatusFailed(int error) { RuntimeError(error, Activity::Reading, "status of file"); }

FileIdentity IdentityOf(const struct stat& status) {
  FileIdentity identity;
  identity.exists = true;
  identity.device = status.st_dev;
  identity.inode = status.st_ino;
  identity.mode = status.st_mode;
  identity.size = status.st_size;
  identity.modified = status.st_mtim;
  return identity;
}

FileIdentity IdentityOfOpenFile(int fd) {
  struct stat status;
  if (fd < 0) return {};
  if (fstat(fd, &status) != 0) {
    if (errno == EBADF) return {};
    StatusFailed(errno);
  }
  return IdentityOf(status);
}

bool IsNotFound(int error) {
  // A symbolic-link loop or an overlong name counts as no file, just like a missing entry or a
  // non-directory on the path.
  return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG;
}

FileIdentity IdentityOfEntry(int dirFd, const char* name, bool followLinks) {
  struct stat status;
  if (fstatat(dirFd, name, &status, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
    if (IsNotFound(errno)) return {};
    StatusFailed(errno);
  }
  return IdentityOf(status);
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

bool Unchanged(const FileIdentity& before, const FileIdentity& now) {
  // Two missing files count as unchanged; a file that appeared or vanished does not.
  if (!before.exists || !now.exists) return before.exists == now.exists;
  return SameFile(before, now) && before.size == now.size &&
         before.modified.tv_sec == now.modified.tv_sec &&
         before.modified.tv_nsec == now.modified.tv_nsec;
}
