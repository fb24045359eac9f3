#pragma once
// A new file written beside the one it replaces, created exclusively, synced
// and renamed over the old one in one step, so that the old file is either
// untouched or wholly replaced. A copy that does not take the old file's
// place is removed when it goes out of scope.
#include <cstddef>
#include <string>
#include <sys/types.h>

struct FileReplacement {
  std::string name;  // the copy's own path while it is being written
  int fd = -1;
  bool placed = false;

  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();
};

// The functions below return 0 or the errno value of the step that failed.

// A new empty file, mode 0600, beside target in its directory.
int CreateReplacement(const std::string& target, FileReplacement& copy);
int WriteAllAt(int fd, const void* data, std::size_t size, off_t position);
// Syncs and closes the copy and renames it over target.
int ReplaceWith(FileReplacement& copy, const std::string& target);
