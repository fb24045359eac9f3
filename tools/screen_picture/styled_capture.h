#pragma once
// A pane captured by `tmux capture-pane -e -p`: UTF-8 text with SGR colour
// and attribute changes, read back as a grid of cells.
#include <string_view>
#include <vector>

#include "terminal_palette.h"

struct PictureCell {
  char32_t glyph = U' ';
  Rgb foreground = 0;
  Rgb background = 0;
};

struct CellGrid {
  int columns = 0;
  int rows = 0;
  std::vector<PictureCell> cells;  // row by row
  PictureCell& At(int column, int row) { return cells[row * columns + column]; }
};

// Cells past a row's end keep the terminal's plain colours: light grey on
// black, as on a PC's text screen.
CellGrid ReadStyledCapture(std::string_view capture, int columns, int rows);
