#include "terminal_palette.h"

namespace {
// In the terminal's order: black, red, green, yellow (the PC's brown), blue,
// magenta, cyan, white, then the bright forms.
constexpr Rgb PcColours[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
                               0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

int CubeLevel(int step) { return step == 0 ? 0 : 55 + 40 * step; }
}  // namespace

Rgb PaletteColour(int number) {
  if (number < 16) return PcColours[number];
  if (number < 232) {
    const int n = number - 16;
    return static_cast<Rgb>(CubeLevel(n / 36) << 16 | CubeLevel(n / 6 % 6) << 8 | CubeLevel(n % 6));
  }
  const int grey = 8 + 10 * (number - 232);
  return static_cast<Rgb>(grey << 16 | grey << 8 | grey);
}
