#pragma once
// Files for the colour save tests: a temporary folder removed at the end of
// the test, whole files read back as bytes and the facts compared after.
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "help/colours/colour_scheme.h"

struct TempFolder {
  std::filesystem::path path;
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};

// XDG_CONFIG_HOME set for a scope, and put back as it was at its end.
struct ConfigHomeSetting {
  bool wasSet = false;
  std::string before;
  explicit ConfigHomeSetting(const std::filesystem::path& configHome);
  ~ConfigHomeSetting();
  ConfigHomeSetting(const ConfigHomeSetting&) = delete;
  ConfigHomeSetting& operator=(const ConfigHomeSetting&) = delete;
};

std::string FileBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
struct stat FileFacts(const std::filesystem::path& file);
// The names in a folder, sorted, one a line.
std::string FolderListing(const std::filesystem::path& folder);

std::string BlockBytes(const SettingsBlock& block);
// A block as the program holds it after the first-run copy: the factory
// colours saved, with the given saved colours instead when given.
SettingsBlock SavedBlock(const ColourTable& saved);
