#pragma once
// The working state of one EditLine call and what each editing key does to
// it. Index c is the cursor's place in the text (1 to length + 1), f the
// first character shown; the cursor stands at column x1 + c - f, which the
// moves keep between x1 and x2.
#include <string>

#include "console/key_code.h"

struct LineEditState {
  std::string text;  // at most maxLength characters
  int c = 1;
  int f = 1;
  int x1 = 1, x2 = 80;
  int row = 1;
  int maxLength = 254;
  bool insertMode = true;
};

int FieldWidth(const LineEditState& s);
int Length(const LineEditState& s);
int CursorColumnOf(const LineEditState& s);

// A fresh state on line, the cursor after its last character and the text
// placed so that the cursor shows.
LineEditState StartLineEdit(const std::string& line, int x1, int x2, int row, int maxLength);

// Each gives false when the key is refused (the caller beeps); the state is
// then unchanged.
bool PutCharacter(LineEditState& s, KeyCode ch);
bool DeleteLeft(LineEditState& s);   // Backspace
bool DeleteHere(LineEditState& s);   // Delete
bool MoveLeft(LineEditState& s);
bool MoveRight(LineEditState& s);
bool MoveToFieldStart(LineEditState& s);  // Ctrl-Left
bool MoveToFieldEnd(LineEditState& s);    // Ctrl-Right
bool MoveHome(LineEditState& s);
bool MoveEnd(LineEditState& s);
