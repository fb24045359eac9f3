/*
 * Helpers for the colour save tests. TempFolder makes a unique folder with mkdtemp and removes it
 * with everything in it on destruction; ConfigHomeSetting overrides XDG_CONFIG_HOME for a scope
 * and then restores or unsets it. The remaining functions read, write, stat and list files so
 * tests can compare outcomes, and build the raw bytes of a SettingsBlock.
 */
#include "colour_test_files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "help/colours/factory_colours.h"

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "colours-test-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX in place, so the pattern is copied into a writable,
  // null-terminated buffer; on failure path stays empty.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) != nullptr) path = name.data();
}

TempFolder::~TempFolder() {
  // The error code keeps a failed removal from throwing out of the destructor; an empty path means
  // nothing was created.
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

ConfigHomeSetting::ConfigHomeSetting(const std::filesystem::path& configHome) {
  if (const char* value = std::getenv("XDG_CONFIG_HOME")) {
    wasSet = true;
    before = value;
  }
  ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
}

ConfigHomeSetting::~ConfigHomeSetting() {
  if (wasSet) {
    ::setenv("XDG_CONFIG_HOME", before.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

struct stat FileFacts(const std::filesystem::path& file) {
  // The stat result is not checked, so a missing file yields the zeroed struct.
  struct stat facts {};
  ::stat(file.c_str(), &facts);
  return facts;
}

std::string FolderListing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // The set sorts the names, so the listing does not depend on directory order.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  std::string listing;
  for (const std::string& name : names) listing += name + "\n";
  return listing;
}

std::string BlockBytes(const SettingsBlock& block) {
  return std::string(reinterpret_cast<const char*>(&block), sizeof block);
}

SettingsBlock SavedBlock(const ColourTable& saved) { return SettingsBlock{FactoryColours, saved, 1}; }
