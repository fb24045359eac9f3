/*
 * Picks the shortest byte string that moves the terminal cursor from one cell to another,
 * comparing an absolute address with relative moves built from the terminal's one-step and counted
 * strings. Positions are 1-based. A from row of 0 means the position is unknown. A from column of
 * 0 means only the row is known, so a carriage return first puts the cursor at column 1.
 */
#include "console/cursor_motion.h"

#include "console/terminal_strings.h"

namespace {
// A move by n: the one-step string for 1, else the counted one; empty when
// the terminal has neither.
std::string By(const std::string& one, const std::string& counted, int n) {
  if (n == 1 && !one.empty()) return one;
  std::string steps;
  for (int i = 0; i < n && !one.empty(); ++i) steps += one;
  if (counted.empty()) return steps;
  const std::string byCount = FillIn(counted, n);
  // Repeated one-steps and the counted string compete on length, and ties keep the steps. Example:
  // n = 3 with a 3-byte one-step gives 9 bytes, so a 4-byte counted string wins.
  return steps.empty() || byCount.size() < steps.size() ? byCount : steps;
}

std::string Absolute(const CursorMoves& m, int column, int row) {
  if (column == 1 && row == 1 && !m.home.empty()) return m.home;
  // The address string takes the zero-based row first, then the column.
  return FillIn(m.address, row - 1, column - 1);
}

// Empty with `possible` false when the terminal cannot make the move.
std::string Vertical(const CursorMoves& m, int from, int to, bool& possible) {
  possible = true;
  if (from == to) return {};
  const std::string move = from < to ? By(m.down, m.downBy, to - from) : By(m.up, m.upBy, from - to);
  possible = !move.empty();
  return move;
}

std::string Horizontal(const CursorMoves& m, int from, int to, bool& possible) {
  possible = true;
  if (from == to) return {};
  std::string best;
  auto consider = [&](const std::string& move) {
    if (!move.empty() && (best.empty() || move.size() < best.size())) best = move;
  };
  if (to == 1) consider(m.carriageReturn);
  consider(from < to ? By(m.right, m.rightBy, to - from) : By(m.left, m.leftBy, from - to));
  if (!m.toColumn.empty()) consider(FillIn(m.toColumn, to - 1));
  possible = !best.empty();
  return best;
}

std::string Relative(const CursorMoves& m, int fromColumn, int fromRow, int toColumn, int toRow, bool& possible) {
  bool vertical = false, horizontal = false;
  std::string move = Vertical(m, fromRow, toRow, vertical) + Horizontal(m, fromColumn, toColumn, horizontal);
  possible = vertical && horizontal;
  // To reach column 1 on another row, a carriage return plus a row address can replace both moves,
  // and it makes an otherwise impossible move possible.
  if (toColumn == 1 && fromRow != toRow && !m.toRow.empty() && !m.carriageReturn.empty()) {
    const std::string viaRow = m.carriageReturn + FillIn(m.toRow, toRow - 1);
    if (!possible || viaRow.size() < move.size()) move = viaRow;
    possible = true;
  }
  return move;
}
}  // namespace

std::string CursorMotion(const CursorMoves& moves, int fromColumn, int fromRow, int toColumn, int toRow) {
  const std::string absolute = Absolute(moves, toColumn, toRow);
  if (fromRow == 0) return absolute;
  bool possible = false;
  std::string relative;
  if (fromColumn == 0) {
    if (moves.carriageReturn.empty()) return absolute;
    relative = moves.carriageReturn + Relative(moves, 1, fromRow, toColumn, toRow, possible);
  } else {
    relative = Relative(moves, fromColumn, fromRow, toColumn, toRow, possible);
  }
  // The relative move is used only when it is possible and strictly shorter, so ties go to the
  // absolute address.
  return possible && relative.size() < absolute.size() ? relative : absolute;
}
