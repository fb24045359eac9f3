#pragma once
// Turns a frame of the screen model into the bytes that show it on an ANSI
// terminal, given what the terminal shows already: only the cells whose look
// changed, reached by the shortest cursor moves, with the shortest colour
// changes, then the cursor placed and shown or hidden. A pure function.
#include <optional>
#include <string>

#include "console/screen.h"
#include "console/terminal_capabilities.h"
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

// The bytes that show `frame`; `shown` becomes the terminal after them.
std::string EncodeFrame(TerminalPicture& shown, const Screen& frame, ColourMode mode,
                        const TerminalCapabilities& caps);
