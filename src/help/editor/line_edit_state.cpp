#include "help/editor/line_edit_state.h"

#include <algorithm>

int FieldWidth(const LineEditState& s) { return s.x2 - s.x1 + 1; }
int Length(const LineEditState& s) { return static_cast<int>(s.text.size()); }
int CursorColumnOf(const LineEditState& s) { return s.x1 + s.c - s.f; }

namespace {

// The text is placed so that index c shows: from the start when c fits in
// the field before its last column, else with c in the last column.
void ShowCursorFromStart(LineEditState& s) { s.f = s.c <= FieldWidth(s) - 1 ? 1 : s.c - FieldWidth(s) + 1; }

}  // namespace

LineEditState StartLineEdit(const std::string& line, int x1, int x2, int row, int maxLength) {
  LineEditState s;
  s.maxLength = std::clamp(maxLength, 0, 254);
  s.text = line.substr(0, 254);
  s.x1 = x1;
  s.x2 = x2;
  s.row = row;
  s.c = Length(s) + 1;
  ShowCursorFromStart(s);
  return s;
}

bool PutCharacter(LineEditState& s, KeyCode ch) {
  const bool pastEnd = s.c > Length(s);
  const bool room = s.insertMode ? Length(s) < s.maxLength : s.c <= s.maxLength;
  if (!room) return false;
  const char typed = static_cast<char>(ch);
  if (s.insertMode || pastEnd) {
    s.text.insert(static_cast<std::size_t>(s.c - 1), 1, typed);
  } else {
    s.text[static_cast<std::size_t>(s.c - 1)] = typed;
  }
  if (CursorColumnOf(s) == s.x2) ++s.f;
  ++s.c;
  return true;
}

bool MoveLeft(LineEditState& s) {
  if (s.c <= 1) return false;
  const bool atFieldStart = CursorColumnOf(s) == s.x1;
  --s.c;
  if (atFieldStart) ShowCursorFromStart(s);
  return true;
}

bool DeleteLeft(LineEditState& s) {
  if (s.c <= 1) return false;
  s.text.erase(static_cast<std::size_t>(s.c - 2), 1);
  return MoveLeft(s);
}

bool DeleteHere(LineEditState& s) {
  if (s.c > Length(s)) return false;
  s.text.erase(static_cast<std::size_t>(s.c - 1), 1);
  return true;
}

// At the last column the text jumps forward a whole field, unless that
// would take the cursor past the longest text allowed.
bool MoveRight(LineEditState& s) {
  if (s.c > Length(s)) return false;
  const bool atFieldEnd = CursorColumnOf(s) == s.x2;
  ++s.c;
  if (atFieldEnd) s.f = s.c <= s.maxLength ? s.c : s.c - FieldWidth(s) + 1;
  return true;
}

bool MoveToFieldStart(LineEditState& s) {
  if (CursorColumnOf(s) <= s.x1) return false;
  s.c = s.f;
  return true;
}

bool MoveToFieldEnd(LineEditState& s) {
  const int column = CursorColumnOf(s);
  if (column >= s.x2 || s.c > Length(s)) return false;
  if (Length(s) - s.c < s.x2 - column) {
    s.c = Length(s) + 1;
  } else {
    s.c += s.x2 - column;
  }
  return true;
}

bool MoveHome(LineEditState& s) {
  if (s.c <= 1) return false;
  s.c = 1;
  s.f = 1;
  return true;
}

bool MoveEnd(LineEditState& s) {
  if (s.c > Length(s)) return false;
  const int column = CursorColumnOf(s) + Length(s) + 1 - s.c;
  s.c = Length(s) + 1;
  if (column > s.x2) s.f = Length(s) + 2 - FieldWidth(s);
  return true;
}
