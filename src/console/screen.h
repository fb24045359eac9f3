#pragma once
// The 80 x 25 screen model every drawing call writes to. The terminal back
// end only ever presents a whole Screen; nothing draws on the terminal itself.
#include <array>
#include <cstdint>

constexpr int ScreenWidth = 80;
constexpr int ScreenHeight = 25;

// A cell holds a code-page-437 byte and a PC attribute: background x 16 +
// foreground, with 128 added for a blinking foreground.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Underline is the normal cursor, Block the insert cursor; Default is the
// cursor as the terminal had it when the program started.
enum class CursorShape : std::uint8_t { Underline, Block, Hidden, Default };

struct Screen {
  std::array<Cell, ScreenWidth * ScreenHeight> cells{};
  int cursorX = 1;  // 1-based column
  int cursorY = 1;  // 1-based row
  CursorShape cursorShape = CursorShape::Default;
};

// 1-based coordinates; callers keep them inside 1..80, 1..25.
inline Cell& CellAt(Screen& s, int x, int y) { return s.cells[(y - 1) * ScreenWidth + (x - 1)]; }
inline const Cell& CellAt(const Screen& s, int x, int y) { return s.cells[(y - 1) * ScreenWidth + (x - 1)]; }

inline std::uint8_t Attribute(int fg, int bg) { return static_cast<std::uint8_t>(((bg & 0x07) << 4) | fg); }
