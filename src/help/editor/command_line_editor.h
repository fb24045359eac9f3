#pragma once
// The F10 command-line editor: a two-row strip at the top of the screen in
// which the user builds the merge command line, kept for the session.
#include <string>

#include "help/editor/edit_line.h"

constexpr int LongestCommandLine = 240;

// The strip's field: the standard hint on row 1 in a window of its own, the
// field on row 2, every character code 1 to 254, F10 saving.
EditField CommandLineField();

// With the lower box shown its frame is drawn again first, which wipes the
// key hints on its borders; the caller puts its own back afterwards.
void EditCommandLine(bool lowerBoxShown, std::string& commandLine);
