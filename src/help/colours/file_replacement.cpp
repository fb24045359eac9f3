#include "help/colours/file_replacement.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

int LastError() { return errno != 0 ? errno : EIO; }

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The rename is done either way; syncing its directory only makes it last
// through a power cut sooner.
void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileReplacement::~FileReplacement() {
  if (fd >= 0) ::close(fd);
  if (!name.empty() && !placed) ::unlink(name.c_str());
}

int CreateReplacement(const std::string& target, FileReplacement& copy) {
  const std::string pattern = DirectoryOf(target) + "/." + BaseNameOf(target) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkostemp creates the file exclusively, readable and writable only by us.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return LastError();
  copy.name = name.data();
  copy.fd = fd;
  return 0;
}

int WriteAllAt(int fd, const void* data, std::size_t size, off_t position) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::pwrite(fd, bytes, size, position);
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes += written;
    position += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

int ReplaceWith(FileReplacement& copy, const std::string& target) {
  if (::fsync(copy.fd) != 0) return LastError();
  // A failed close can mean lost data: it fails the replacement.
  if (::close(std::exchange(copy.fd, -1)) != 0) return LastError();
  if (::rename(copy.name.c_str(), target.c_str()) != 0) return LastError();
  copy.placed = true;
  SyncDirectory(DirectoryOf(target));
  return 0;
}
