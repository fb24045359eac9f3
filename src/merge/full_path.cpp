#include "full_path.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>

#include "runtime_error.h"

namespace {

std::string CurrentDirectory() {
  std::string directory(4096, '\0');
  while (getcwd(directory.data(), directory.size()) == nullptr) {
    if (errno != ERANGE) RuntimeError(errno, Activity::Other, "lookup of current directory");
    directory.resize(directory.size() * 2);
  }
  directory.resize(directory.find('\0'));
  return directory;
}

}  // namespace

std::string FullPath(std::string_view name, std::string_view currentDirectory) {
  std::filesystem::path path(name);
  if (!path.is_absolute()) path = std::filesystem::path(currentDirectory) / path;
  std::string full = path.lexically_normal().string();
  if (full.size() > 1 && full.back() == '/') full.pop_back();
  return full;
}

std::string FullPath(std::string_view name) { return FullPath(name, CurrentDirectory()); }

std::string TempFilePath(std::string_view fullPath) {
  return std::string(fullPath.substr(0, fullPath.rfind('/') + 1)) + "#temp_m#.$$$";
}
