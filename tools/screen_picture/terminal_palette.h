#pragma once
// The colours a terminal's colour numbers stand for, drawn as a VGA text
// screen shows them: the first sixteen are the PC's, the rest xterm's.
#include <cstdint>

using Rgb = std::uint32_t;  // 0xRRGGBB

Rgb PaletteColour(int number);  // 0-255
