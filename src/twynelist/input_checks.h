#pragma once
// What the engine checks of its inputs before anything is opened for the
// merge: that each exists, is not empty and has something to process.

#include <string>

enum class InputState {
  missing,           // no such file, or a directory
  empty,             // no bytes at all
  nothingToProcess,  // only blanks and line ends before the end of the list
  ready,             // a line with text, or a pipe or device, read as it comes
};

// A regular file is read up to its first line with text; a pipe or a device
// is never read here, as what it gives could not be given again. A system
// error ends the run with its code (3-6) and the file's name.
InputState CheckInput(const std::string& name, const std::string& fullName);

// Whether the bytes hold a line with text before any end-of-file mark
// (Ctrl-Z); ended is set when they hold the end of the list.
bool HoldsText(std::string_view bytes, bool& ended);
