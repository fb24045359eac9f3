#pragma once
// How a PC screen attribute is shown on a terminal, as a pure mapping.
#include <cstdint>

// TrueColour: the PC's own colours, exactly (24-bit). Palette256: the nearest
// entries of the 256-colour palette, whose fixed colours every terminal
// shows alike. Sixteen: the terminal's own sixteen colours, bright
// foregrounds as colours 8-15. Eight: bright foregrounds are the dark colours
// in bold. None: black and white, through bold, dim and reverse video only.
enum class ColourMode { TrueColour, Palette256, Sixteen, Eight, None };

// directColour: the terminal says it shows 24-bit colour. The two fuller
// modes need renditions written as ECMA-48 numbers (numberedRenditions).
ColourMode ColourModeFor(int terminalColours, bool colourDisplay, bool directColour = false,
                         bool numberedRenditions = true);
// COLORTERM=truecolor or 24bit, or the description's RGB or Tc flag.
bool DirectColourWanted(const char* colorterm, bool descriptionSaysSo);

// PC colour numbers are not ANSI ones: PC 1 is blue and 4 red, ANSI 1 is red
// and 4 blue. Swapping bits 0 and 2 turns one into the other.
int AnsiColour(int pcColour);

// A colour of a CellStyle: -1 the terminal's default, 0-15 an ANSI colour,
// 16-255 an entry of the 256-colour palette, from DirectColour up a 24-bit
// colour (DirectColour + 0xRRGGBB).
constexpr int DirectColour = 0x1000000;

// The PC's sixteen colours as 0xRRGGBB, and the palette entry nearest each.
int PcRgb(int pcColour);
int NearestPaletteEntry(int rgb);

struct CellStyle {
  int foreground = -1;  // a colour as above; -1 in ColourMode::None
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
