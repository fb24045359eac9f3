#pragma once
// A window larger than the 80 x 25 screen: the screen stays at its top left
// and the rest of the window is black, as the border around a PC's text
// screen is.
#include <string>

#include "console/terminal_capabilities.h"
#include "console/terminal_style.h"

// The bytes that paint every cell right of and below the screen black, in
// a window of columns x rows; nothing when the window is no larger, or in
// black and white, where the terminal's own background is the screen's
// black. The pen and the cursor are left unknown.
std::string PaintWindowSurround(const TerminalCapabilities& caps, ColourMode mode, int columns, int rows);
