#pragma once
// Configuration files: one line of blank-separated parameters.

#include <string>
#include <vector>

#include "list_outcome.h"

// Where /R and /W without a name look: TWYNE.CFG in $XDG_CONFIG_HOME/twynelist,
// or in ~/.config/twynelist when XDG_CONFIG_HOME is unset or not absolute.
struct ListPlaces {
  std::string configFolder;  // empty when neither variable gives a place
};

ListPlaces CurrentListPlaces();

// The full name /R or /W uses: `given` as typed, or the default file.
std::string ConfigFilePath(const std::string& given, const ListPlaces& places);

// The longest line a configuration file may hold.
constexpr size_t maxConfigLine = 254;

// Reads a configuration file into its parameters; a refusal (16, 26, 30 or
// 3-6 for the file) comes back in `refusal`.
struct ConfigRead {
  std::vector<std::string> parameters{};
  ListMessageCode refusal{};
};
ConfigRead ReadConfigFile(const std::string& path);

// Writes `line` into `path` through a temporary file and a rename; makes the
// file's folder first when `makeFolder` (the default folder). Code 2 with its
// message, or 17 or 26.
ListMessageCode WriteConfigFile(const std::string& path, const std::string& line, bool makeFolder);
