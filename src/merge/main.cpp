// twyne: merges two sorted lists, or removes the repeats from one.

#include "finish_output.h"
#include "interrupts.h"
#include "merge_lists.h"
#include "merge_request.h"
#include "report_error.h"
#include "runtime_error.h"
#include "set_up_files.h"
#include "usage_screen.h"

int main(int argc, char** argv) {
  InstallInterruptHandlers();
  InstallOutOfMemoryHandler();
  const auto parameters = CommandLineParameters(argc, argv);
  // A command line without parameters, or one asking for help, gets the usage screen.
  if (parameters.empty()) ShowUsage();
  const LongOption longOption = FindLongOption(parameters);
  if (longOption == LongOption::Help) ShowUsage();
  if (longOption == LongOption::Version) ShowVersion();
  MergeRequest request = ParseCommandLine(parameters);
  // ReportError exits with the error code, so no file is touched for a refused command line.
  if (request.errorCode != 0) ReportError(request);
  const MergeFiles files = SetUpFiles(request);
  MergeState state = StartMerge(files.input1, files.input2, files.output);
  // The merge may leave lines in the output buffer; FinishOutput comes after it.
  MergeLists(request, state);
  FinishOutput(request, files, state);
  return 0;
}
