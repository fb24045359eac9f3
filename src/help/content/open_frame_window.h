#pragma once
#include "console/toolkit.h"

// A toolkit window whose inside keeps what the screen shows: only its frame
// is drawn. Closed with CloseWindow like any other window; past the window
// limit nothing is drawn and its CloseWindow does nothing.
void OpenFrameWindow(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style);
