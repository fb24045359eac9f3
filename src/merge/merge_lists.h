#pragma once
// The one-pass merge of two sorted lists (or the de-duplication of one).

#include <string_view>

#include "key_buffer.h"
#include "key_order.h"
#include "line_reader.h"
#include "merge_request.h"
#include "output_writer.h"

struct MergeInput {
  LineReader reader;
  bool live = false;       // the input still has a current line
  std::string_view line;   // the current line as read
  std::string_view key;    // the line itself, or its upper-cased copy
  KeyBuffer upperKey;      // holds the copy when the merge ignores case
};

// The key of the last line written stays where it is: in its reader's buffer,
// which keeps it (keptLine), or, when case is ignored, in the upper-cased copy
// that was made for the comparison anyway.
struct MergeState {
  MergeInput input1;
  MergeInput input2;
  OutputWriter output;
  const MergeRequest* request = nullptr;
  bool anythingWritten = false;  // until then lastKey means nothing
  std::string_view lastKey;
  LineReader* lastKeyReader = nullptr;  // the reader keeping it, if any
  KeyBuffer lastUpperKey;  // the last key when case is ignored
};

// A state reading from fd1 (and fd2 unless it is -1) and writing to outputFd.
MergeState StartMerge(int fd1, int fd2, int outputFd);

// Merges to the end of both inputs; output may still hold buffered lines.
void MergeLists(const MergeRequest& request, MergeState& state);

void TakeFirst(MergeState& state);
void TakeSecond(MergeState& state);
void TakeBoth(MergeState& state);
