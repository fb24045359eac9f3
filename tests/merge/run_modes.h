#pragma once
// The three ways a run names its files, each with the file its result takes
// the place of: odd and even numbers merged into the one list of all of them.

#include <string>
#include <vector>

using Names = std::vector<std::string>;

struct ModeCase {
  const char* what;
  Names names;
  std::string replaced;  // the file the result takes the place of
};

inline const ModeCase modes[] = {
    {"one name", {"all"}, "all"},
    {"two names", {"odd", "even"}, "even"},
    {"three names over an existing file", {"odd", "even", "out"}, "out"},
};
