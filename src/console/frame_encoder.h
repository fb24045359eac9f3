#pragma once
// Turns a frame of the screen model into the bytes that show it on an ANSI
// terminal, given what the terminal shows already: only the cells whose look
// changed, reached by the shortest cursor moves, with the shortest colour
// changes, then the cursor placed and shown or hidden. No input or output.
#include <string>

#include "console/screen.h"
#include "console/terminal_capabilities.h"
#include "console/terminal_picture.h"
#include "console/terminal_style.h"

// The bytes that show `frame`; `shown` becomes the terminal after them.
std::string EncodeFrame(TerminalPicture& shown, const Screen& frame, ColourMode mode,
                        const TerminalCapabilities& caps);
