/*
 * Ends the session's print output: a partly filled page gets its closing form feed, and the output
 * name is forgotten.
 */
#include "help/print/print_channel.h"
#include "help/print/print_jobs.h"
#include "help/print/print_set_up.h"

void FinishPrintOutput() {
  PrintChannel& channel = ThePrintChannel;
  if (channel.outputName.empty()) return;
  if (channel.linesPerPage > 0 && channel.lineCount > 0) {
    // So that opening the output asks nothing more.
    channel.lineCount = -1;
    // A file is always ejected, while a printer is ejected only when the user does not answer the
    // eject question with Escape.
    const bool eject = channel.destination == PrintDestination::File || AskEjectPage();
    if (eject && OpenPrintChannel()) {
      WriteFormFeed();
      ClosePrintChannel();
    }
  }
  channel.outputName.clear();
}
