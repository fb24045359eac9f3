#pragma once
// Turns the names of a request into open files: inputs checked, the overwrite
// question asked, the output created.

#include <array>
#include <string>

#include "file_identity.h"
#include "merge_request.h"

// Where the result goes: a stream (a device, a pipe, standard output) written
// as it comes, or a temporary file beside the file it is to replace.
struct MergeFiles {
  int input1 = -1;
  int input2 = -1;
  int output = -1;
  std::array<std::string, 3> givenNames;  // as typed: the system resolves them
  std::array<FileIdentity, 2> inputsAsOpened;
  bool outputIsStream = false;
  int replacedName = -1;    // index of the name whose file the result takes the place of
  int directory = -1;       // the directory of that file, where the temporary file lies
  std::string replacedEntry;  // its entry in that directory
  FileIdentity replacedAsFound;  // as it was when checked; exists false when there was none
};

// The input opened for reading, or -1 when the name leads to no file (a
// directory counts as missing). Checking and opening are one step, so the
// file checked is the file read. Any other failure (no permission, too many
// open files) ends the program. A file to be replaced is opened without
// waiting for a writer, as a FIFO would make it wait; it is refused unread.
int FileCanBeRead(const std::string& name, bool toBeReplaced = false);

// Ends the program through ReportError or RuntimeError when a step fails.
MergeFiles SetUpFiles(MergeRequest& request);
