#pragma once
// The parts of a run around the record merge: its reports opened with the
// run's files, and the end of a merge halted on a faulty record.

#include "key_rules.h"
#include "list_request.h"
#include "merge_lists.h"
#include "record_merge.h"
#include "run_reports.h"
#include "set_up_files.h"

// The log and trash files of the run, named after its files (RunFiles) and
// its parameters. A log or trash file that is one of the lists is refused.
RunReports OpenListReports(const ListRequest& request, const KeyRules& rules);

// Nothing is replaced: the temporary file goes (a stream keeps what was
// written), the reports close with the error's code, and the message names
// the file and the line of the faulty record.
[[noreturn]] void EndOnFaultyRecord(const ListRequest& request, const MergeFiles& files, MergeState& state,
                                    RunReports& reports, const RecordMergeEnd& end);
