#pragma once
// What a terminal shows and has in force, as far as the bytes sent to it so
// far tell.
#include <optional>

#include "console/screen.h"
#include "console/terminal_style.h"

enum class CursorVisibility { Unknown, Hidden, Normal, VeryVisible };

// The terminal as the bytes sent so far leave it. One made afresh knows
// nothing (the screen was just cleared): the next frame is sent whole.
struct TerminalPicture {
  std::optional<Screen> frame;   // the frame shown
  std::optional<CellStyle> pen;  // the rendition in force; its blank flag is unused
  int column = 0;                // the terminal's cursor, 1-based; 0 when not known
  int row = 0;
  CursorVisibility visibility = CursorVisibility::Unknown;
  CursorShape style = CursorShape::Default;  // the cursor style last set
};
