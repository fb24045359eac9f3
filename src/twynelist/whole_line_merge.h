#pragma once
// The engine's merge of whole lines: every line is a record and its own key.
// It reads, compares and writes through the same pieces as twyne, so the two
// programs agree on the list format, the byte order and the line ends.

#include "merge_lists.h"
#include "merge_request.h"
#include "work_indicator.h"

// Merges state's inputs to their ends into its output (which may still hold
// buffered lines), counting every record read on the indicator. A line whose
// key repeats the last one written is dropped unless duplicates are kept.
void MergeWholeLines(const MergeRequest& request, MergeState& state, WorkIndicator& indicator);
