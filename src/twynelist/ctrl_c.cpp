/*
 * Sets up what Ctrl-C does during the run: either SIGINT is ignored, or a handler removes the
 * scratch file, clears the work mark, ends the log, writes a prepared message to standard error
 * and exits with ctrlCAbort.
 */
#include "ctrl_c.h"

#include <csignal>
#include <string>
#include <unistd.h>

#include "interrupts.h"
#include "list_messages.h"
#include "run_reports.h"
#include "work_indicator.h"

namespace {

// Made before the handler may run: the handler only writes it.
char abortReport[64];
size_t abortReportLength = 0;

void OnCtrlC(int) {
  RemoveScratchFile();
  ClearWorkMarkInHandler();
  EndLogInHandler();
  const ssize_t ignored = write(STDERR_FILENO, abortReport, abortReportLength);
  (void)ignored;
  _exit(ctrlCAbort);
}

// The message is built here, outside the handler, because building a string allocates; a report
// longer than 64 bytes is cut short by copy.
void PrepareReport() {
  const std::string report = "\ntwynelist: " + ListMessage(ctrlCAbort) + "\n";
  abortReportLength = report.copy(abortReport, sizeof abortReport);
}

}  // namespace

void HandleCtrlC(bool aborts) {
  if (!aborts) {
    signal(SIGINT, SIG_IGN);
    return;
  }
  PrepareReport();
  struct sigaction action {};
  action.sa_handler = OnCtrlC;
  sigfillset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}
