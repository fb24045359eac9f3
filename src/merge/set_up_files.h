#pragma once
// Turns the names of a request into open files: inputs checked, the overwrite
// question asked, the output created.

#include <string>

#include "merge_request.h"

struct MergeFiles {
  int input1 = -1;
  int input2 = -1;
  int output = -1;
  int replacedName = -1;  // index in fileNames of the input the result replaces
};

// The input opened for reading, or -1 when it cannot be (a directory counts as
// missing). Checking and opening are one step, so the file checked is the file
// read.
int FileCanBeRead(const std::string& path);

// Ends the program through ReportError or RuntimeError when a step fails.
MergeFiles SetUpFiles(MergeRequest& request);
