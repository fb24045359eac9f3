#pragma once
// The shortest bytes that move a terminal's cursor between two places on the
// screen, as a pure function of the terminal's own move strings.
#include <string>

// The terminal's cursor moves as its description gives them: the one-step
// strings as they stand, the others as templates that take a count or a
// place. An empty string is a move the terminal does not have.
struct CursorMoves {
  std::string address;  // to a row and column (cup)
  std::string home, carriageReturn;
  std::string up, down, left, right;          // by one
  std::string upBy, downBy, leftBy, rightBy;  // by a count
  std::string toColumn, toRow;                // within the row or the column
};

// 1-based columns and rows. A column or row of 0 is not known: just after
// the last column is written the cursor waits there to wrap, and relative
// moves are unsafe until a carriage return or an absolute move.
std::string CursorMotion(const CursorMoves& moves, int fromColumn, int fromRow, int toColumn, int toRow);
