#pragma once
// How a PC screen attribute is shown on a terminal, as a pure mapping.
#include <cstdint>

// Sixteen: bright foregrounds are colours 8-15. Eight: bright foregrounds are
// the dark colours in bold. None: black and white, through bold, dim and
// reverse video only.
enum class ColourMode { Sixteen, Eight, None };

ColourMode ColourModeFor(int terminalColours, bool colourDisplay);

// PC colour numbers are not ANSI ones: PC 1 is blue and 4 red, ANSI 1 is red
// and 4 blue. Swapping bits 0 and 2 turns one into the other.
int AnsiColour(int pcColour);

struct CellStyle {
  int foreground = -1;  // ANSI colour number; -1 in ColourMode::None
  int background = -1;
  bool bold = false;
  bool dim = false;
  bool reverse = false;
  bool blink = false;
  bool blank = false;  // the character would not be seen: show a blank
  bool operator==(const CellStyle&) const = default;
};

CellStyle StyleOf(std::uint8_t attribute, ColourMode mode);

// A blank shows only its background, so a blank cell may take the look of
// the cell before it whenever both share a background and neither is in
// reverse video: the terminal is then sent no colour change for it.
CellStyle StyleOfBlankAfter(const CellStyle& blank, const CellStyle& before);
