#pragma once
// Files that live in memory, for tests of code that reads and writes file
// descriptors.

#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

inline int MemoryFile(std::string_view contents) {
  const int fd = memfd_create("twyne-test", MFD_CLOEXEC);
  if (write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size())) return -1;
  lseek(fd, 0, SEEK_SET);
  return fd;
}

inline std::string MemoryFileContents(int fd) {
  std::string contents;
  char block[4096];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t got; (got = read(fd, block, sizeof block)) > 0;) contents.append(block, got);
  return contents;
}
