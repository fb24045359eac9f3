#pragma once
// The shortest bytes that move an ANSI terminal's cursor between two places
// on the screen, as a pure function.
#include <string>

// 1-based columns and rows. A column or row of 0 is not known: just after
// the last column is written the cursor waits there to wrap, and relative
// moves are unsafe until a carriage return or an absolute move.
std::string CursorMotion(int fromColumn, int fromRow, int toColumn, int toRow);
