/*
 * Turns a name into the absolute path shown to the user. The directory part goes through realpath,
 * while the final entry is appended as typed, so a symbolic link in last place is shown under its
 * own name. A name ending in '/', '.' or '..', or one whose directory cannot be resolved, falls
 * back to a lexical join with the current directory.
 */
#include "full_path.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

std::string ResolvedDirectory(const std::string& directory) {
  std::unique_ptr<char, decltype(&std::free)> resolved(realpath(directory.c_str(), nullptr),
                                                       &std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

// Absolute names need no current directory, which may have been deleted.
std::string WrittenPath(std::string_view name) {
  std::filesystem::path path(name);
  if (!path.is_absolute()) {
    char current[PATH_MAX];
    if (getcwd(current, sizeof current) == nullptr) return std::string(name);
    path = std::filesystem::path(current) / path;
  }
  std::string written = path.lexically_normal().string();
  // lexically_normal can leave a trailing slash: "/a/b/.." becomes "/a/", written as "/a", while
  // "/" stays as it is.
  if (written.size() > 1 && written.back() == '/') written.pop_back();
  return written;
}

}  // namespace

NameParts SplitName(std::string_view name) {
  const size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return {".", std::string(name)};
  return {slash == 0 ? "/" : std::string(name.substr(0, slash)), std::string(name.substr(slash + 1))};
}

std::string FullPath(std::string_view name) {
  const NameParts parts = SplitName(name);
  if (parts.entry.empty() || parts.entry == "." || parts.entry == "..") return WrittenPath(name);
  const std::string directory = ResolvedDirectory(parts.directory);
  if (directory.empty()) return WrittenPath(name);
  // A file in the root directory gives "/list", not "//list".
  return (directory == "/" ? "" : directory) + "/" + parts.entry;
}

std::string TempFilePath(std::string_view fullPath) {
  return std::string(fullPath.substr(0, fullPath.rfind('/') + 1)) + tempFileName;
}
