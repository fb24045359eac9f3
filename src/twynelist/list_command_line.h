#pragma once
// The twynelist command line: options anywhere and in any case, stacking
// from left to right, configuration files read in place of their /R.

#include <span>
#include <string>
#include <string_view>

#include "config_file.h"
#include "list_outcome.h"
#include "list_request.h"

enum class ListOutcome {
  merge,        // run the merge `request` describes
  help,         // /H, /? or ? alone: Help without command entry
  writeConfig,  // /W: write `configLine` into `configPath`, then end with 2
  refused,      // end with `refusal`
};

struct ListParse {
  ListOutcome outcome = ListOutcome::merge;
  ListRequest request;
  ListMessageCode refusal;
  std::string configPath;
  std::string configLine;
  bool configPathIsDefault = false;  // its folder is made when missing
};

// `parameters` are the non-blank arguments (twyne's CommandLineParameters).
ListParse ParseListCommandLine(std::span<const std::string_view> parameters,
                               const ListPlaces& places = CurrentListPlaces());

// For writeConfig: writes the file; the code to end with and its message.
ListMessageCode WriteListConfig(const ListParse& parse);
