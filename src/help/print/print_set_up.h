#pragma once
// Opening and closing the print output for one print job, with the set-up
// dialogs the first job of a session asks: printer or file, the port or the
// file name, the page length; then the printer check and the confirmation.
#include <string>
#include <string_view>

#include "console/key_code.h"

// True when printing may start: the output is open for appending.
bool OpenPrintChannel();
// Closes the output; a failed close (or a failed write during the job)
// abandons the channel with the output-error message.
void ClosePrintChannel();
// Forgets the destination, output name and page length, so that the next
// job sets the channel up again.
void AbandonPrintChannel(bool showMessage);
void ShowOutputError();
// True unless the eject question is answered with ESCAPE.
bool AskEjectPage();

// The steps of OpenPrintChannel, in its order.
KeyCode AskPrinterPortAndPageLength();
KeyCode AskOutputFile();
bool CheckPrinterOnLine(int fg, int bg);
bool ConfirmPrint();

// A line end after a form feed, written to the open output.
void WriteFormFeed();

// The file name as a full path from the current directory.
std::string FullOutputPath(std::string_view name);
