/*
 * Keeps the user's copy of the settings block in a file under the config home. SaveUserColours
 * creates the two directories, writes the whole in-memory block into a new file and renames that
 * file over the path. LoadUserColours reads the file back. Only a block of exactly the right size
 * that passes ValidSettingsBlock hands over its saved colours.
 */
#include "help/colours/user_colours.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "help/colours/file_replacement.h"

namespace {

std::string ConfigHome() {
  // A relative XDG_CONFIG_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config";
  return {};
}

// An existing entry of any kind counts as success here; if it is not a directory, the file
// creation that follows fails instead.
int MakeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return 0;
  return errno;
}

// Entries 10-17 and 19 are limited to 0-7 and all others to 0-15, so an editorTextBackground
// (entry 10) of 8 fails the whole block.
bool InRange(const ColourTable& table) {
  for (int n = 1; n <= ColourEntries; ++n) {
    const bool background = (n >= 10 && n <= 17) || n == 19;
    if (table[n - 1] > (background ? 7 : 15)) return false;
  }
  return true;
}

}  // namespace

std::string UserColoursPath() {
  const std::string home = ConfigHome();
  return home.empty() ? home : home + "/twynepro/colours";
}

bool UserColoursExist() {
  const std::string path = UserColoursPath();
  struct stat facts;
  return !path.empty() && ::stat(path.c_str(), &facts) == 0;
}

int SaveUserColours() {
  const std::string home = ConfigHome();
  if (home.empty()) return ENOENT;
  if (const int status = MakeDirectory(home)) return status;
  if (const int status = MakeDirectory(home + "/twynepro")) return status;
  const std::string path = UserColoursPath();
  FileReplacement copy;
  if (const int status = CreateReplacement(path, copy)) return status;
  if (const int status = WriteAllAt(copy.fd, &TheSettingsBlock, sizeof TheSettingsBlock, 0)) return status;
  return ReplaceWith(copy, path);
}

bool ValidSettingsBlock(const SettingsBlock& block) {
  return block.coloursInitialised == 1 && InRange(block.defaultColours) && InRange(block.savedColours);
}

void LoadUserColours() {
  const std::string path = UserColoursPath();
  if (path.empty()) return;
  std::ifstream file(path, std::ios::binary);
  // One byte more than the block is asked for. A file longer than 43 bytes then reads 44 and is
  // refused, just as a short one is.
  char bytes[sizeof(SettingsBlock) + 1];
  file.read(bytes, sizeof bytes);
  if (file.gcount() != static_cast<std::streamsize>(sizeof(SettingsBlock))) return;
  SettingsBlock copy;
  std::memcpy(&copy, bytes, sizeof copy);
  // Only the saved colours are taken; the file's defaults are checked but left unused.
  if (!ValidSettingsBlock(copy)) return;
  TheSettingsBlock.savedColours = copy.savedColours;
  TheSettingsBlock.coloursInitialised = 1;
}
