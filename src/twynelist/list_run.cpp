/*
 * Carries one merge through in order: the full paths of the named files are noted, the inputs are
 * checked, the files are set up, the key rules and reports are made, and then records are merged.
 * A halt on a faulty record is handled before the output is finished, and a normal run reports the
 * result file and closes the reports with code 0.
 */
#include "list_run.h"

#include "ctrl_c.h"
#include "failure_hooks.h"
#include "finish_output.h"
#include "full_path.h"
#include "input_checks.h"
#include "interrupts.h"
#include "list_failures.h"
#include "set_up_files.h"
#include "key_rules.h"
#include "record_merge.h"
#include "record_run.h"

namespace {

// Only the names: the order, case and repeats are the record engine's, read
// from the list request itself.
MergeRequest FilesRequest(const ListRequest& list) {
  MergeRequest request;
  request.fileNames = list.fileNames;
  request.fileNameCount = list.fileNameCount;
  return request;
}

void NoteRunFiles(const ListRequest& request) {
  ListRunFiles& files = RunFiles();
  files.count = request.fileNameCount;
  for (int i = 0; i < request.fileNameCount; ++i) files.fullNames[i] = FullPath(request.fileNames[i]);
}

// Missing inputs first (both at once when both are), then an empty one, then
// one with nothing to process; file 1 before file 2.
void CheckInputs(const ListRequest& request) {
  const ListRunFiles& files = RunFiles();
  // With one name there is one input; with two or three names, the first two are the inputs.
  const int inputs = request.fileNameCount == 1 ? 1 : 2;
  InputState states[2] = {InputState::ready, InputState::ready};
  for (int i = 0; i < inputs; ++i) states[i] = CheckInput(request.fileNames[i], files.fullNames[i]);
  const MessageFill fill = InputsFill(files.fullNames[0], files.fullNames[1]);
  const bool missing1 = states[0] == InputState::missing, missing2 = states[1] == InputState::missing;
  // Both missing is tested first so that this case gets code 13, not 11.
  if (missing1 && missing2) EndList(13, fill);
  if (missing1) EndList(11, fill);
  if (missing2) EndList(12, fill);
  for (int i = 0; i < inputs; ++i) {
    // Code 9 is for file 1 and 10 for file 2; likewise, 14 and 15 below.
    if (states[i] == InputState::empty) EndList(9 + i, fill);
  }
  for (int i = 0; i < inputs; ++i) {
    if (states[i] == InputState::nothingToProcess) EndList(14 + i, fill);
  }
}

void ReportDone(const ListRequest& request) {
  if (request.quiet) return;
  const ListRunFiles& files = RunFiles();
  // count - 1 picks the last name noted; with three names, this is fullNames[2].
  WriteListMessage("merged into \"" + files.fullNames[files.count - 1] + "\".");
}

}  // namespace

int RunListMerge(const ListRequest& request) {
  InstallInterruptHandlers();
  // The overwrite question stays on unless /O was given, and it is set before the files are set
  // up.
  MergeFailureHooks.askBeforeOverwrite = !request.noOverwritePrompt;
  NoteRunFiles(request);
  CheckInputs(request);
  MergeRequest merge = FilesRequest(request);
  const MergeFiles files = SetUpFiles(merge);
  HandleCtrlC(request.abortOnCtrlC);
  const KeyRules rules = MakeKeyRules(request);
  RunReports reports = OpenListReports(request, rules);
  WatchRunReports(reports);
  MergeState state = StartMerge(files.input1, files.input2, files.output);
  WorkIndicator indicator;
  StartWorkIndicator(indicator, request.workIndicator);
  const RecordMergeEnd end = MergeRecords(request, rules, state, reports, indicator);
  StopWorkIndicator(indicator);
  // A merge halted by a faulty record goes to EndOnFaultyRecord before the output is finished.
  if (end.halted) EndOnFaultyRecord(request, files, state, reports, end);
  FinishOutput(merge, files, state);
  ReportDone(request);
  CloseRunReports(reports, 0, request.quiet);
  return 0;
}
