/*
 * Draws framed boxes, filled boxes and horizontal lines one cell at a time through PutCell;
 * shadowed styles add a shadow after the frame.
 */
#include "console/box_styles.h"
#include "console/toolkit_state.h"

namespace {
constexpr std::uint8_t ShadowCharacter = 219;
const std::uint8_t ShadowAttribute = Attribute(8, 0);

// The shadow falls one column left of the box and one row below it.
void DrawShadow(int x1, int y1, int x2, int y2) {
  // With the box at the first column there is no column to its left, so no shadow is drawn at all,
  // not even the bottom part.
  if (x1 <= 1) return;
  for (int y = y1 + 1; y <= y2 + 1; ++y) PutCell(x1 - 1, y, ShadowCharacter, ShadowAttribute);
  // The bottom edge stops at x2 - 1. Example: x1 = 10, x2 = 20 shadows columns 9 to 19 on row y2 +
  // 1, so the box's last column stays unshadowed.
  for (int x = x1 - 1; x <= x2 - 1; ++x) PutCell(x, y2 + 1, ShadowCharacter, ShadowAttribute);
}
}  // namespace

void DrawBox(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style) {
  const BoxFrame f = FrameOf(style);
  const std::uint8_t attr = Attribute(fg, bg);
  for (int x = x1 + 1; x < x2; ++x) {
    PutCell(x, y1, f.horizontal, attr);
    PutCell(x, y2, f.horizontal, attr);
  }
  for (int y = y1 + 1; y < y2; ++y) {
    PutCell(x1, y, f.vertical, attr);
    PutCell(x2, y, f.vertical, attr);
  }
  PutCell(x1, y1, f.topLeft, attr);
  PutCell(x2, y1, f.topRight, attr);
  PutCell(x1, y2, f.bottomLeft, attr);
  PutCell(x2, y2, f.bottomRight, attr);
  if (HasShadow(style)) DrawShadow(x1, y1, x2, y2);
}

void FillBox(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style) {
  const std::uint8_t attr = Attribute(fg, bg);
  // Only the interior is blanked; DrawBox then draws the border cells and any shadow over it.
  for (int y = y1 + 1; y < y2; ++y)
    for (int x = x1 + 1; x < x2; ++x) PutCell(x, y, ' ', attr);
  DrawBox(x1, y1, x2, y2, fg, bg, style);
}

void HorizontalLine(int x1, int x2, int y, int fg, int bg, int style) {
  const std::uint8_t ch = HorizontalLineCharacter(style);
  const std::uint8_t attr = Attribute(fg, bg);
  // Both ends are inclusive, so x1 > x2 draws nothing.
  for (int x = x1; x <= x2; ++x) PutCell(x, y, ch, attr);
}
