/*
 * Decides from the program's path and file owner whether accepted colours go into the program file
 * or into the user's copy.
 */
#include "help/colours/colour_save_place.h"

namespace {

// The first component of an absolute path, however many slashes lead to it.
std::string_view TopFolder(std::string_view path) {
  // Leading slashes are skipped: "//usr/local/bin/x" gives "usr", and "/" gives an empty name.
  const auto start = path.find_first_not_of('/');
  if (start == std::string_view::npos) return {};
  path.remove_prefix(start);
  return path.substr(0, path.find('/'));
}

bool SystemFolder(std::string_view top) {
  return top == "usr" || top == "bin" || top == "sbin" || top == "opt" || top.starts_with("lib");
}

}  // namespace

ColourSavePlace ColourSavePlaceFor(std::string_view programPath, uid_t fileOwner, uid_t user) {
  // A path that does not start with '/' is treated as installed, so it always leads to the user's
  // copy.
  const bool installed = !programPath.starts_with('/') || SystemFolder(TopFolder(programPath));
  if (installed || fileOwner != user) return ColourSavePlace::UserCopy;
  return ColourSavePlace::ProgramFile;
}
