#pragma once
// The merge of two lists record by record on their keys: the record whose
// key comes first is written; equal keys are duplicates, of which the first
// (file 1's across the lists) stays unless all are kept. Under File 1
// Compare, file 1 only filters: file 2's records whose key is in file 1 are
// left out, and nothing of file 1 is written. Begin on Line's heading of
// file 1 comes first.

#include "checked_input.h"
#include "list_request.h"
#include "merge_lists.h"
#include "run_reports.h"
#include "work_indicator.h"

// How a merge ended: to the end of both lists, or halted on a faulty record.
struct RecordMergeEnd {
  bool halted = false;
  RecordError error = RecordError::none;
  int file = 0;
  uint64_t line = 0;
};

// Merges state's inputs (input 2 when it was opened) into its output. The
// readers go back into state when the merge ends, for the checks made after
// it. One-line records go through the line merge where it can take them,
// unless recordsOnly (for the tests that hold one merge against the other).
RecordMergeEnd MergeRecords(const ListRequest& request, const KeyRules& rules, MergeState& state,
                            RunReports& reports, WorkIndicator& indicator, bool recordsOnly = false);
