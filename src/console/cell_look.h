#pragma once
// What a cell of the screen model shows on the terminal, as pure functions:
// its glyph in its style, where a blank shows only its background.
#include "console/screen.h"
#include "console/terminal_style.h"

struct Look {
  char32_t glyph;
  CellStyle style;  // blank is set for every blank, whatever its character
};

Look LookOf(Cell cell, ColourMode mode);

// The style as the terminal's pen: the blank flag is no part of it.
CellStyle Pen(CellStyle style);

// Whether the pen shows the blank as it should be.
bool SharedBy(const CellStyle& blank, const CellStyle& pen);

bool SameLook(const Look& a, const Look& b);
