#pragma once
// Small file helpers for the tests that run a built program and look at the
// files it leaves.

#include <string>
#include <vector>

// A fresh directory, removed with everything in it at the end of the test.
struct TempDirectory {
  std::string path;
  TempDirectory();
  ~TempDirectory();
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);
bool Exists(const std::string& path);
std::vector<std::string> DirectoryEntries(const std::string& path);  // sorted
