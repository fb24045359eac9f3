/*
 * Builds the text of refusal and warning reports and ends the run with their exit code.
 * ReportError removes the scratch file, calls the refused hook when one is set, prints to standard
 * error and exits with errorCode. Refuse first fills the code and the file it names, and
 * ReportAfterReplacement does the same for warnings about a list that was replaced.
 */
#include "report_error.h"

#include <cstdlib>

#include "failure_hooks.h"
#include "interrupts.h"
#include "message_output.h"

namespace {

std::string Quoted(std::string_view name, std::string_view ending) {
  return "Aborting - \"" + std::string(name) + "\"" + std::string(ending);
}

std::string MessageLines(const MergeRequest& request) {
  const auto& names = request.fileNames;
  // Codes 1 to 3 name the inputs; 3 means both are missing, since set-up adds 2 to code 1 when the
  // second input also fails.
  switch (request.errorCode) {
    case 1: return Quoted(names[0], " not found.") + "\n";
    case 2: return Quoted(names[1], " not found.") + "\n";
    case 3:
      // The second dash stands under the dash of "Aborting - ".
      return Quoted(names[0], " not found.") + "\n" +
             "         - \"" + names[1] + "\" not found.\n";
    case 4: return "Aborting - too many parameters on the command line.\n";
    case 5: return "Aborting - incorrect use of parameters and/or options.\n";
    case 6: return "Aborting - no filename specified.\n";
    case 7: return "Aborting - there is a maximum of three filenames.\n";
    case 8: return Quoted(request.badOption, " is not a valid option.") + "\n";
    // Code 9 names the output, fileNames[2].
    case 9: return Quoted(names[2], " is named as an input and as the output.") + "\n";
    case 10: return Quoted(request.problemFile, " already exists; move it away and try again.") + "\n";
    case 11:
      return Quoted(request.problemFile,
                    " has data after its end-of-file mark (Ctrl-Z); nothing was replaced.") + "\n";
    case 12:
      return Quoted(request.problemFile,
                    " was moved or replaced during the run; nothing was replaced.") + "\n";
    case 13:
      return Quoted(request.problemFile, " changed while it was being merged; nothing was replaced.") +
             "\n";
    case 14: return Quoted(request.problemFile, " is not a regular file; nothing was replaced.") + "\n";
  }
  // An unknown code leaves only the blank lines and the help line.
  return "";
}

}  // namespace

std::string ErrorReport(const MergeRequest& request) {
  // For code 6 this gives "\nAborting - no filename specified.\n\nFor help, enter TWYNE without
  // any parameters.\n".
  return "\n" + MessageLines(request) + "\nFor help, enter TWYNE without any parameters.\n";
}

void ReportError(const MergeRequest& request) {
  // Removed before the report, so a refused run leaves no temporary file behind.
  RemoveScratchFile();
  if (MergeFailureHooks.refused) MergeFailureHooks.refused(request);
  WriteMessage(ErrorReport(request));
  // The exit code is the report's number, which lets a calling script tell the refusals apart.
  std::exit(request.errorCode);
}

std::string NotSyncedReport(const std::string& list) {
  return "\nWarning - \"" + list + "\" was replaced, but may not be on disk yet: the sync of its "
         "directory failed.\n";
}

std::string KeptChangeReport(const std::string& list, const std::string& kept) {
  return "\nWarning - \"" + list + "\" changed while it was being replaced; the merged list took its "
         "place, and the changed file is kept as \"" + kept + "\".\n";
}

void ReportAfterReplacement(int code, const std::string& text) {
  if (MergeFailureHooks.replacedWithWarning) MergeFailureHooks.replacedWithWarning(code, text);
  WriteMessage(text);
  std::exit(code);
}

// problemFile is what codes 10 to 14 show in their message.
void Refuse(MergeRequest& request, int code, const std::string& name) {
  request.errorCode = code;
  request.problemFile = name;
  ReportError(request);
}
