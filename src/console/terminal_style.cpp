#include "console/terminal_style.h"

ColourMode ColourModeFor(int terminalColours, bool colourDisplay) {
  if (!colourDisplay || terminalColours < 8) return ColourMode::None;
  return terminalColours >= 16 ? ColourMode::Sixteen : ColourMode::Eight;
}

int AnsiColour(int pcColour) { return (pcColour & 0b1010) | ((pcColour & 1) << 2) | ((pcColour >> 2) & 1); }

namespace {
constexpr int DarkGrey = 8;

CellStyle BlackAndWhite(int fg, int bg) {
  CellStyle s;
  s.reverse = bg != 0;
  s.bold = fg > DarkGrey;
  s.dim = fg == DarkGrey;
  s.blank = fg < DarkGrey && fg == bg;
  return s;
}
}  // namespace

CellStyle StyleOf(std::uint8_t attribute, ColourMode mode) {
  const int fg = attribute & 0x0F;
  const int bg = (attribute >> 4) & 0x07;
  CellStyle s;
  switch (mode) {
    case ColourMode::Sixteen:
      s.foreground = AnsiColour(fg);
      s.background = AnsiColour(bg);
      break;
    case ColourMode::Eight:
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
  if (blank.reverse || before.reverse || blank.background != before.background) return blank;
  CellStyle shared = before;
  shared.blank = true;
  return shared;
}
