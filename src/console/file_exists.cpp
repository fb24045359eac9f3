/*
 * Whether a path exists; an empty name or a filesystem error gives false.
 */
#include <filesystem>

#include "console/toolkit.h"

bool FileExists(std::string_view name) {
  std::error_code ignored;
  return !name.empty() && std::filesystem::exists(std::filesystem::path(name), ignored);
}
