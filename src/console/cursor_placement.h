#pragma once
// The cursor at the end of a frame, as a pure function: placed, styled and
// shown, or hidden where it is.
#include <string>

#include "console/screen.h"
#include "console/terminal_capabilities.h"
#include "console/terminal_picture.h"

// The bytes that give the terminal the frame's cursor; `shown` becomes the
// terminal after them.
std::string PlaceCursor(TerminalPicture& shown, const Screen& frame, const TerminalCapabilities& caps);
