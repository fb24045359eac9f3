#include <array>

#include "help/colours/colour_scheme.h"

namespace {
constexpr std::uint8_t Black = 0;
constexpr std::uint8_t LightGrey = 7;
constexpr std::uint8_t DarkGrey = 8;
constexpr std::uint8_t White = 15;

// A background (entries 10-16) turns black when one of the foregrounds
// drawn on it is light grey, so that light grey text never stands on light
// grey. Entry 0 stands for none.
constexpr int FirstBackground = 10;
constexpr std::array<std::array<int, 2>, 7> ForegroundsOnBackground{{
    {9, 0}, {1, 2}, {3, 4}, {5, 0}, {6, 0}, {7, 8}, {8, 0},
}};

bool AForegroundIsLightGrey(ColourTable& table, int background) {
  const int i = background - FirstBackground;
  if (i < 0 || i >= static_cast<int>(ForegroundsOnBackground.size())) return false;
  for (int fg : ForegroundsOnBackground[i])
    if (fg != 0 && Entry(table, fg) == LightGrey) return true;
  return false;
}
}  // namespace

void MonochromeColour(ColourTable& table, int entry) {
  std::uint8_t& c = Entry(table, entry);
  if (c > DarkGrey) {
    c = White;
  } else if (c == DarkGrey || c == Black) {
    return;
  } else {
    c = AForegroundIsLightGrey(table, entry) ? Black : LightGrey;
  }
}
