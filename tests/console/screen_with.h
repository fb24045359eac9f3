#pragma once
// Screens for the encoder's tests: texts at places, everything else blank
// grey on black, the cursor hidden.
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/screen.h"

struct Text {
  int x, y;
  std::string_view cp437;
  std::uint8_t attr = 0x07;
};

inline Screen ScreenWith(const std::vector<Text>& texts) {
  Screen s;
  s.cursorShape = CursorShape::Hidden;
  for (const Text& t : texts)
    for (std::size_t i = 0; i < t.cp437.size(); ++i)
      CellAt(s, t.x + static_cast<int>(i), t.y) = {static_cast<std::uint8_t>(t.cp437[i]), t.attr};
  return s;
}
