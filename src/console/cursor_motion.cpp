#include "console/cursor_motion.h"

namespace {
// Relative moves take 1 as their default count.
std::string Csi(int count, char final) {
  return count == 1 ? std::string("\x1b[") + final : "\x1b[" + std::to_string(count) + final;
}

const std::string& Shorter(const std::string& a, const std::string& b) { return b.size() < a.size() ? b : a; }

std::string Absolute(int column, int row) {
  if (column == 1) return row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(row) + "H";
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string Vertical(int from, int to) {
  if (from == to) return {};
  return from < to ? Csi(to - from, 'B') : Csi(from - to, 'A');
}

std::string Horizontal(int from, int to) {
  if (from == to) return {};
  if (to == 1) return "\r";
  if (to == from - 1) return "\b";
  const std::string relative = from < to ? Csi(to - from, 'C') : Csi(from - to, 'D');
  return Shorter(relative, Csi(to, 'G'));
}
}  // namespace

std::string CursorMotion(int fromColumn, int fromRow, int toColumn, int toRow) {
  const std::string absolute = Absolute(toColumn, toRow);
  if (fromRow == 0) return absolute;
  if (fromColumn == 0) return Shorter(absolute, "\r" + CursorMotion(1, fromRow, toColumn, toRow));
  return Shorter(absolute, Vertical(fromRow, toRow) + Horizontal(fromColumn, toColumn));
}
