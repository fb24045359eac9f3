/*
 * Writes text and blocks of cells into the screen model through PutCell, and reads them back;
 * every text write is first cut to 80 characters.
 */
#include <algorithm>

#include "console/toolkit_state.h"

namespace {
constexpr std::size_t MaxWriteLength = 80;

std::string_view CutToScreenWidth(std::string_view text) { return text.substr(0, MaxWriteLength); }
}  // namespace

void SaveArea(int x1, int y1, int x2, int y2, AreaBuffer& buffer) {
  buffer.clear();
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) buffer.push_back(OnScreenAt(x, y) ? CellAt(TheScreen(), x, y) : Cell{});
}

void RestoreArea(int x1, int y1, int x2, int y2, const AreaBuffer& buffer) {
  std::size_t i = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2 && i < buffer.size(); ++x, ++i) PutCell(x, y, buffer[i].ch, buffer[i].attr);
}

void WriteAt(int x, int y, int fg, int bg, std::string_view text) {
  const std::uint8_t attr = Attribute(fg, bg);
  text = CutToScreenWidth(text);
  for (std::size_t i = 0; i < text.size(); ++i)
    PutCell(x + static_cast<int>(i), y, static_cast<std::uint8_t>(text[i]), attr);
}

void WriteCentred(int y, int fg, int bg, std::string_view text) {
  text = CutToScreenWidth(text);
  // Centres on column 40: a 10-character text starts at 40 - 5 = 35, while an 80-character one
  // would give 0 and is held at column 1.
  WriteAt(std::max(1, 40 - static_cast<int>(text.size()) / 2), y, fg, bg, text);
}

void WriteCentredBetween(int x1, int x2, int y, int fg, int bg, std::string_view text) {
  text = CutToScreenWidth(text);
  const int width = x2 - x1 + 1;
  const int length = static_cast<int>(text.size());
  WriteAt(length > width ? x1 : x1 + (width - length) / 2, y, fg, bg, text);
}

std::string ReadScreenRow(int x1, int x2, int y) {
  std::string row;
  for (int x = x1; x <= x2; ++x)
    if (OnScreenAt(x, y)) row += static_cast<char>(CellAt(TheScreen(), x, y).ch);
  return row;
}
