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
  unsigned bit = 0;        // 1 for input 1, 2 for input 2
  bool live = false;       // the input still has a current line
  std::string_view line;   // the current line as read
  std::string_view key;    // the line itself, or its upper-cased copy
  // bit when the current key equals the key of this input's line before it
  // (only while duplicates are dropped), else 0.
  unsigned repeats = 0;
  KeyBuffer upperKey;      // the current key, when the merge ignores case
  KeyBuffer previousUpperKey;
};

// A bit of no input: before the first step, no line repeats the last one.
constexpr unsigned noStepYet = 4;

// The key written last is never copied. Right after a line of an input is
// taken, that key equals the key of the input's previous line, so each input
// knows, as it reads a line, whether the line repeats it. A line of the other
// input was compared with it and found different (ties are taken together),
// so only a line of an input that the last line came from can repeat it.
// When case counts, the previous line is kept in its reader's buffer.
struct MergeState {
  MergeInput input1;
  MergeInput input2;
  OutputWriter output;
  unsigned lastTakenFrom = noStepYet;  // bits of the inputs the last line came from
};

// A state reading from fd1 (and fd2 unless it is -1) and writing to outputFd.
MergeState StartMerge(int fd1, int fd2, int outputFd);

// Merges to the end of both inputs; output may still hold buffered lines.
void MergeLists(const MergeRequest& request, MergeState& state);

