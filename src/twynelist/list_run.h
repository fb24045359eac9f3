#pragma once
// One merge run of the engine, from a parsed command line to the result in
// place, with twyne's file handling: the same three modes of file names, the
// same temporary file and checks, the same overwrite question.

#include "list_request.h"

// Merges as the request asks and returns the exit code 0; a refusal or a
// failure ends the program with its own code and message instead.
int RunListMerge(const ListRequest& request);
