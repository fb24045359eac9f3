#pragma once
// The engine's record merge run on lists held in memory, through read
// buffers of the size given, by the line merge where it can take the
// request or by the record merge alone: what it wrote, where it halted and
// what it counted.

#include <unistd.h>

#include <string>
#include <string_view>

#include "../merge/memory_file.h"
#include "key_rules.h"
#include "record_merge.h"
#include "run_reports.h"

struct ListEngineRun {
  std::string merged;
  RecordMergeEnd end;
  RunCounts counts;
};

inline ListEngineRun RunListEngine(const ListRequest& request, std::string_view text1, std::string_view text2,
                                   size_t readSize, bool recordsOnly) {
  const int fd1 = MemoryFile(text1), fd2 = MemoryFile(text2), out = MemoryFile("");
  ListEngineRun run;
  {
    const KeyRules rules = MakeKeyRules(request);
    RunReports reports;
    reports.rules = &rules;
    WorkIndicator indicator;
    MergeState state;
    state.input1.reader = OpenLineReader(fd1, readSize);
    state.input2.reader = OpenLineReader(fd2, readSize);
    state.output = OpenOutputWriter(out);
    run.end = MergeRecords(request, rules, state, reports, indicator, recordsOnly);
    FlushOutput(state.output);
    run.merged = MemoryFileContents(out);
    run.counts = reports.counts;
  }
  close(fd1), close(fd2), close(out);
  return run;
}
