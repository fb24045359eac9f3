/*
 * Wraps the record merge's reporting. OpenListReports builds the run description from RunFiles and
 * refuses a log or trash name that matches a list before any report opens. EndOnFaultyRecord
 * closes the reports and ends the run with the faulty record's code.
 */
#include "record_run.h"

#include "full_path.h"
#include "list_failures.h"

namespace {

std::string JoinedParameters(const ListRequest& request) {
  std::string line;
  for (const std::string& parameter : request.parameters) line += (line.empty() ? "" : " ") + parameter;
  return line;
}

void RefuseListName(const std::string& name, const ListRunFiles& files) {
  // An empty name means that report is off, so there is nothing to check; names are compared as
  // full paths.
  if (name.empty()) return;
  const std::string full = FullPath(name);
  for (int i = 0; i < files.count; ++i) {
    if (files.fullNames[i] != full) continue;
    EndList(sameFileTwice, FileFill("", full));
  }
}

}  // namespace

RunReports OpenListReports(const ListRequest& request, const KeyRules& rules) {
  const ListRunFiles& files = RunFiles();
  RunDescription run{files.fullNames, files.count, JoinedParameters(request)};
  RefuseListName(LogFileName(request), files);
  RefuseListName(TrashFileName(request), files);
  return OpenRunReports(request, rules, run);
}

void EndOnFaultyRecord(const ListRequest& request, const MergeFiles& files, MergeState& state,
                       RunReports& reports, const RecordMergeEnd& end) {
  const int code = ErrorInfo(end.error).exitCode;
  if (files.outputIsStream) FlushOutput(state.output);
  CloseRunReports(reports, code, request.quiet);
  // end.file counts from 1, hence the index end.file - 1.
  EndList(code, FileFill("", RunFiles().fullNames[end.file - 1]), "line " + std::to_string(end.line));
}
