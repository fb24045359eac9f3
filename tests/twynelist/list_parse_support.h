#pragma once
// Shared by the command-line and configuration-file tests: a parse of a
// list of words, and a scratch folder for configuration files.

#include <string>
#include <vector>

#include "list_command_line.h"

// A configuration folder that does not exist, so that no test reads the
// user's own settings.
ListPlaces NoConfigFolder();

ListParse ParseWords(const std::vector<std::string>& words, const ListPlaces& places = NoConfigFolder());

// A fresh folder, removed with all it holds when the test ends.
struct ConfigScratch {
  std::string path;
  ConfigScratch();
  ~ConfigScratch();
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& contents);
