#pragma once
// A line of parameters split into its words: blanks and tabs part them, as a
// shell would. For lines built in Help and for configuration files.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitCommandLine(std::string_view line);
