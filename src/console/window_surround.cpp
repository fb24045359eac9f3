#include "console/window_surround.h"

#include <algorithm>
#include <optional>

#include "console/cell_look.h"
#include "console/sgr_change.h"
#include "console/terminal_strings.h"

namespace {
constexpr std::uint8_t LightGreyOnBlack = 0x07;

// Clears to the end of the line in the pen's background where the terminal
// erases so (back-colour erase); else writes blanks, short of a bottom-right
// cell that would scroll the window.
std::string BlankTo(const TerminalCapabilities& caps, int width, bool lastRow) {
  if (caps.eraseCharacters && !caps.clearToLineEnd.empty()) return caps.clearToLineEnd;
  return std::string(static_cast<std::size_t>(width - (lastRow && caps.bottomRightScrolls ? 1 : 0)), ' ');
}
}  // namespace

std::string PaintWindowSurround(const TerminalCapabilities& caps, ColourMode mode, int columns, int rows) {
  if (mode == ColourMode::None || (columns <= ScreenWidth && rows <= ScreenHeight)) return {};
  std::string out = SgrChange(caps.renditions, std::nullopt, Pen(StyleOf(LightGreyOnBlack, mode)));
  if (columns > ScreenWidth)
    for (int row = 0; row < std::min(rows, ScreenHeight); ++row)
      out += FillIn(caps.moves.address, row, ScreenWidth) +
             BlankTo(caps, columns - ScreenWidth, row == rows - 1);
  for (int row = ScreenHeight; row < rows; ++row)
    out += FillIn(caps.moves.address, row, 0) + BlankTo(caps, columns, row == rows - 1);
  return out;
}
