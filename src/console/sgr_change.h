#pragma once
// The shortest bytes that take a terminal's rendition from one look to
// another, as a pure function of the terminal's own rendition strings.
#include <array>
#include <optional>
#include <string>

#include "console/terminal_style.h"

// What the terminal's description offers. When every string it gives is an
// ECMA-48 select-graphic-rendition sequence (ESC [ n m), as on every
// terminal in use today, `numbered` is set and each field holds only the
// sequence's parameters: changes are merged into one sequence, and an
// attribute is turned off by its ECMA-48 pair (22, 25, 27). Otherwise each
// field holds the terminal's whole string and every change starts from the
// reset. An empty field is something the terminal cannot show.
struct Renditions {
  bool numbered = true;
  std::string reset = "\x1b[m";
  std::string bold = "1", dim = "2", blink = "5", reverse = "7";
  // By ANSI colour number; the terminal's default colours are ECMA-48's 39
  // and 49, and a terminal without colours shows none. Palette entries and
  // 24-bit colours take ECMA-48's 38 and 48 forms, used only with numbered
  // renditions.
  std::array<std::string, 16> foreground, background;
};

// The ECMA-48 renditions with sixteen colours, as xterm has them.
Renditions StandardRenditions();

// From nothing known, the change starts from a reset. Nothing when the looks
// already agree; a CellStyle's blank flag is not part of its look.
std::string SgrChange(const Renditions& r, const std::optional<CellStyle>& from, const CellStyle& to);
