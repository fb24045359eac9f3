#pragma once
// The options and file names of one merge run, as the command line gave them.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct MergeRequest {
  std::array<std::string, 3> fileNames;  // set-up turns them into full paths
  int fileNameCount = 0;
  int optionCount = 0;
  bool ascending = true;
  bool caseSensitive = true;
  bool discardDuplicates = true;
  int errorCode = 0;
  std::string badOption;
  std::string problemFile;  // the full name codes 10-14 report
};

// The parameters a user typed: an argument made only of blanks and control
// characters is no parameter, as a command tail of blanks holds none.
std::vector<std::string_view> CommandLineParameters(int argc, char** argv);

// Fills a request; a refused command line comes back with errorCode set.
MergeRequest ParseCommandLine(std::span<const std::string_view> parameters);

// A copy in which a-z are replaced by A-Z and every other byte is kept.
std::string UpperCased(std::string_view text);
