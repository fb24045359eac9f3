/*
 * File helpers for tests: TempDirectory makes a mkdtemp folder under /tmp and removes it
 * recursively when destroyed, ignoring errors, while the free functions read, write, check and
 * list paths byte for byte.
 */
#include "test_files.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

TempDirectory::TempDirectory() {
  char name[] = "/tmp/twyne-test-XXXXXX";
  path = mkdtemp(name);
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

bool Exists(const std::string& path) {
  struct stat status;
  // lstat rather than stat, so a dangling symbolic link still counts as existing.
  return lstat(path.c_str(), &status) == 0;
}

std::vector<std::string> DirectoryEntries(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
