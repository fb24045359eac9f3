/*
 * Maps a PC attribute byte to a terminal CellStyle under one of five colour modes. ColourModeFor
 * picks the mode from the terminal's colour count and flags. StyleOf splits the byte into
 * foreground, background and blink. In the colour modes, InMode turns each PC colour into an ANSI
 * number, a 256-palette entry or a 24-bit value; without colour the look becomes bold, dim and
 * reverse. StyleOfBlankAfter lets a blank reuse the look of the cell before it.
 */
#include "console/terminal_style.h"

#include <array>
#include <string_view>

ColourMode ColourModeFor(int terminalColours, bool colourDisplay, bool directColour, bool numberedRenditions) {
  // Fewer than 8 colours counts as no colour. For example, 256 colours with numbered renditions
  // and no direct colour gives Palette256, and 88 colours gives Sixteen.
  if (!colourDisplay || terminalColours < 8) return ColourMode::None;
  if (terminalColours < 16) return ColourMode::Eight;
  if (!numberedRenditions) return ColourMode::Sixteen;
  if (directColour) return ColourMode::TrueColour;
  return terminalColours >= 256 ? ColourMode::Palette256 : ColourMode::Sixteen;
}

bool DirectColourWanted(const char* colorterm, bool descriptionSaysSo) {
  // A null COLORTERM reads as empty, so only the description's flag can then ask for direct
  // colour.
  const std::string_view said = colorterm ? colorterm : "";
  return descriptionSaysSo || said == "truecolor" || said == "24bit";
}

namespace {
// Indexed by PC colour number, as 0xRRGGBB.
constexpr std::array<int, 16> PcPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The 256-colour palette past its first sixteen: a 6 x 6 x 6 cube, then 24 greys.
int PaletteRgb(int entry) {
  constexpr int CubeLevels[] = {0, 95, 135, 175, 215, 255};
  if (entry >= 232) {
    // Entry 232 is grey 8 and each later entry adds 10, so entry 255 is grey 238.
    const int grey = 8 + 10 * (entry - 232);
    return grey << 16 | grey << 8 | grey;
  }
  // n is read as three base-6 digits: red, green, blue. Entry 196 gives n = 180, which is red
  // level 5 (255), green 0 and blue 0, so the result is 0xFF0000.
  const int n = entry - 16;
  return CubeLevels[n / 36] << 16 | CubeLevels[n / 6 % 6] << 8 | CubeLevels[n % 6];
}

// The squared distance summed over the red, green and blue bytes; no square root is needed to
// compare distances.
int DistanceSquared(int a, int b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = (a >> shift & 0xFF) - (b >> shift & 0xFF);
    sum += d * d;
  }
  return sum;
}

int InMode(int pcColour, ColourMode mode) {
  switch (mode) {
    case ColourMode::TrueColour: return DirectColour + PcRgb(pcColour);
    case ColourMode::Palette256: {
      // Worked out once, on first use, for all sixteen PC colours.
      static const std::array<int, 16> nearest = [] {
        std::array<int, 16> entries{};
        for (int c = 0; c < 16; ++c) entries[c] = NearestPaletteEntry(PcRgb(c));
        return entries;
      }();
      return nearest[pcColour & 0x0F];
    }
    default: return AnsiColour(pcColour);
  }
}
}  // namespace

int PcRgb(int pcColour) { return PcPalette[pcColour & 0x0F]; }

int NearestPaletteEntry(int rgb) {
  // Only entries 16-255 are searched. Since only a strictly smaller distance replaces best, a tie
  // keeps the lower entry.
  int best = 16;
  for (int entry = 17; entry < 256; ++entry)
    if (DistanceSquared(PaletteRgb(entry), rgb) < DistanceSquared(PaletteRgb(best), rgb)) best = entry;
  return best;
}

// Keeps bits 1 and 3 and swaps bits 0 and 2. PC 1 gives 4, and PC 12 (1100) gives 1001, which is
// 9.
int AnsiColour(int pcColour) { return (pcColour & 0b1010) | ((pcColour & 1) << 2) | ((pcColour >> 2) & 1); }

namespace {
constexpr int DarkGrey = 8;

CellStyle BlackAndWhite(int fg, int bg) {
  CellStyle s;
  // Any non-black background shows as reverse video. A foreground above dark grey is bold, and
  // dark grey itself is dim. A normal foreground equal to its background is blank: fg 7 on bg 7 is
  // reverse and blank, while fg 15 on bg 0 is only bold.
  s.reverse = bg != 0;
  s.bold = fg > DarkGrey;
  s.dim = fg == DarkGrey;
  s.blank = fg < DarkGrey && fg == bg;
  return s;
}
}  // namespace

CellStyle StyleOf(std::uint8_t attribute, ColourMode mode) {
  // Bits 0-3 are the foreground, bits 4-6 the background and bit 7 blink; the background therefore
  // never has a bright colour.
  const int fg = attribute & 0x0F;
  const int bg = (attribute >> 4) & 0x07;
  CellStyle s;
  switch (mode) {
    case ColourMode::TrueColour:
    case ColourMode::Palette256:
    case ColourMode::Sixteen:
      s.foreground = InMode(fg, mode);
      s.background = InMode(bg, mode);
      break;
    case ColourMode::Eight:
      // Only the low three bits reach the terminal; bit 3, the brightness, becomes bold.
      s.foreground = AnsiColour(fg & 0x07);
      s.background = AnsiColour(bg);
      s.bold = fg >= DarkGrey;
      break;
    case ColourMode::None:
      s = BlackAndWhite(fg, bg);
      break;
  }
  s.blink = (attribute & 0x80) != 0;
  return s;
}

CellStyle StyleOfBlankAfter(const CellStyle& blank, const CellStyle& before) {
  // The blank keeps its own look unless neither cell is reversed and both backgrounds match. In
  // that case it takes the earlier cell's look, marked blank, so that the look compares equal.
  if (blank.reverse || before.reverse || blank.background != before.background) return blank;
  CellStyle shared = before;
  shared.blank = true;
  return shared;
}
