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

std::string FileBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
struct stat FileFacts(const std::filesystem::path& file);
// The names in a folder, sorted, one a line.
std::string FolderListing(const std::filesystem::path& folder);

std::string BlockBytes(const SettingsBlock& block);
// A block as the program holds it after the first-run copy: the factory
// colours saved, with the given saved colours instead when given.
SettingsBlock SavedBlock(const ColourTable& saved);
