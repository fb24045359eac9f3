#pragma once
// The merge of one-line records straight from the readers' buffers, for the
// common case: records of one line, a merge that halts at the first faulty
// record, and nothing told record by record (no Verbose, no trash file, no
// File 1 Compare). No line is copied into a record and none is held back;
// keys are found and compared as the record merge finds and compares them,
// and the result, the counts and the point of a halt are the same as its.

#include <cstdint>
#include <string_view>

#include "checked_input.h"
#include "list_request.h"
#include "output_writer.h"
#include "record_reader.h"

// Whether the line merge can take a request.
bool MergesAsLines(const ListRequest& request, const ErrorPolicy& policy, const RunReports& reports);

// A line's keys and, where keys compare byte by byte, the lead words of the
// first two as one number, each turned round (every bit flipped) where its
// order is reversed: when the first lead words differ, the number orders the
// keys in the merge's order. When there are no more keys and neither passes
// eight bytes, the number holds the keys whole, and `shape` gives their
// lengths (0 when it does not): two lines of one shape compare by that
// number alone.
struct LineKeys {
  RecordKeys keys{};
  unsigned __int128 lead = 0;
  uint32_t shape = 0;
};

struct LineInput {
  RecordReader* reader = nullptr;  // null: no such input
  unsigned bit = 0;           // 1 for file 1, 2 for file 2
  bool live = false;
  bool repeats = false;       // the current line's key equals the line's before it
  std::string_view line;      // the current line, kept in the reader's buffer
  uint64_t lineNumber = 0;    // of the current line in its file
  uint64_t linesBefore = 0;   // lines read before the merge: a heading
  LineKeys keys[2]{};         // the current line's and the previous one's, by turns
  int current = 0;            // which of keys is the current line's
};

struct LineMerge {
  const KeyRules& rules;
  bool keepDuplicates;
  bool sequenceTest;
  InputContext& context;
  OutputWriter& output;
  LineInput inputs[2];
  unsigned lastFrom = 0;      // bits of the inputs the last record came from
  // The other input's current key equals the key of the last record taken
  // (that record was compared with it and came first).
  bool tiedWithLast = false;
  uint64_t written = 0;
  uint64_t duplicates = 0;

  LineMerge(const KeyRules& r, bool keep, InputContext& c, OutputWriter& o)
      : rules(r), keepDuplicates(keep), sequenceTest(c.policy.sequenceTest), context(c), output(o) {}
  LineMerge(const LineMerge&) = delete;
  LineMerge& operator=(const LineMerge&) = delete;
};

// Reads the first record of each input (reader2 null for one input): the
// readers keep the merge's current lines from now until EndLineMerge.
void StartLineMerge(LineMerge& merge, RecordReader& reader1, RecordReader* reader2);

// Merges to the end of both inputs or to the first faulty record, which the
// context is told of.
void MergeLines(LineMerge& merge);

// The readers keep nothing more; what was read and written is counted.
void EndLineMerge(LineMerge& merge);
