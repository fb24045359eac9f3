/*
 * Maps a box style number to its six frame bytes, folding the shadowed styles 5-9 onto 0-4; any
 * other number becomes the byte for every part of the frame.
 */
#include "console/box_styles.h"

#include <array>

namespace {
constexpr std::array<BoxFrame, 5> Frames{{
    {' ', ' ', ' ', ' ', ' ', ' '},
    {218, 191, 192, 217, 196, 179},
    {201, 187, 200, 188, 205, 186},
    {214, 183, 211, 189, 196, 186},
    {213, 184, 212, 190, 205, 179},
}};
}  // namespace

bool HasShadow(BoxStyle style) { return style >= 5 && style <= 9; }

BoxFrame FrameOf(BoxStyle style) {
  if (HasShadow(style)) style -= 5;
  if (style >= 0 && style < static_cast<int>(Frames.size())) return Frames[style];
  // Example: style 42 gives a frame drawn entirely with byte 42.
  const auto c = static_cast<std::uint8_t>(style);
  return {c, c, c, c, c, c};
}

std::uint8_t HorizontalLineCharacter(int style) {
  switch (style) {
    case 0: return ' ';
    case 1: case 3: case 6: case 8: return 196;
    case 2: case 4: case 7: case 9: return 205;
    default: return static_cast<std::uint8_t>(style);
  }
}
