#pragma once
// The frame characters of the box styles, as code-page-437 bytes.
#include <cstdint>

#include "console/toolkit.h"

struct BoxFrame {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// Styles 5-9 are styles 0-4 with a shadow.
bool HasShadow(BoxStyle style);
BoxFrame FrameOf(BoxStyle style);
// The character a horizontal line of this style is drawn with.
std::uint8_t HorizontalLineCharacter(int style);
