#pragma once
// Names are opened exactly as given, so that the system resolves them; messages
// and the overwrite question show where that leads.

#include <string>
#include <string_view>

// A name as the system reads it: the directory that holds the entry, and the
// entry itself ("list" is "." and "list"; "/list" is "/" and "list").
struct NameParts {
  std::string directory;
  std::string entry;  // empty when the name ends in '/'
};

NameParts SplitName(std::string_view name);

// The absolute path of name: its directory as the system resolves it (symbolic
// links and ".." followed), then the entry as typed. A directory that cannot
// be resolved leaves the path as written, made absolute when the current
// directory is known.
std::string FullPath(std::string_view name);

// "#temp_m#.$$$" in the directory of the file it will replace.
std::string TempFilePath(std::string_view fullPath);

constexpr const char* tempFileName = "#temp_m#.$$$";
