#pragma once
// Shared by the command-line and configuration-file tests: a parse of a
// list of words.

#include <string>
#include <vector>

#include "list_command_line.h"
#include "test_files.h"

// A configuration folder that does not exist, so that no test reads the
// user's own settings.
ListPlaces NoConfigFolder();

ListParse ParseWords(const std::vector<std::string>& words, const ListPlaces& places = NoConfigFolder());

// The words each in brackets, to name a case in a failure message.
std::string Bracketed(const std::vector<std::string>& words);
