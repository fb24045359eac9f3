#include "help/editor/edit_line.h"

#include <algorithm>
#include <optional>

#include "console/console_services.h"
#include "console/toolkit.h"
#include "help/editor/edit_key.h"
#include "help/editor/line_edit_state.h"

namespace {

constexpr char FieldFill = static_cast<char>(250);  // a small centred dot

// Bracketed paste is on exactly while a field is open, whichever way the
// edit ends.
struct PasteModeForEdit {
  PasteModeForEdit() { BoundTerminal().SetPasteMode(true); }
  ~PasteModeForEdit() { BoundTerminal().SetPasteMode(false); }
  PasteModeForEdit(const PasteModeForEdit&) = delete;
  PasteModeForEdit& operator=(const PasteModeForEdit&) = delete;
};

using EditAction = bool (*)(LineEditState&);

struct ExtendedEditKey {
  KeyCode key;
  EditAction action;
};

constexpr ExtendedEditKey ExtendedEditKeys[] = {
    {Key::Left, MoveLeft},
    {Key::Right, MoveRight},
    {Key::CtrlLeft, MoveToFieldStart},
    {Key::CtrlRight, MoveToFieldEnd},
    {Key::Home, MoveHome},
    {Key::End, MoveEnd},
    {Key::Delete, DeleteHere},
};

bool HasHintRow(const EditField& field) { return field.hint != NoHintRow; }

std::string_view HintText(const EditField& field) {
  return field.hint.empty() ? StandardHintText : field.hint;
}

// A window of its own covers the hint row and the field, widened to a hint
// longer than the field; with no hint row, the field alone.
void OpenFieldWindow(const EditField& field) {
  const int hintEnd = field.x1 + static_cast<int>(HintText(field).size()) - 1;
  if (!HasHintRow(field)) {
    OpenWindow(field.x1, field.y, field.x2, field.y, field.hintFg, field.hintBg, 0);
    return;
  }
  OpenWindow(field.x1, field.y, std::min(std::max(field.x2, hintEnd), ScreenWidth), field.y + 1, field.hintFg,
             field.hintBg, 0);
}

void DrawField(const LineEditState& s, const EditField& field) {
  WriteAt(s.x1, s.row, field.textFg, field.textBg,
          PadToWidth(std::string_view(s.text).substr(static_cast<std::size_t>(s.f - 1)), FieldWidth(s), FieldFill));
}

bool Allowed(const EditField& field, KeyCode ch) {
  if (IsAnyKeySet(field.allowed)) return ch >= 32 && ch <= 126;
  return field.allowed.test(ch);
}

struct KeyOutcome {
  std::optional<KeyCode> end;  // the key that ends the edit
  bool refused = false;        // answered by a beep
};

KeyOutcome RefusedWhen(bool refused) { return {std::nullopt, refused}; }

KeyOutcome ActOnCharacter(KeyCode ch, const EditField& field, LineEditState& s) {
  switch (ch) {
    case Key::Return:
    case Key::Escape: return {ch};
    case Key::Backspace: return RefusedWhen(!DeleteLeft(s));
    case Key::None: return RefusedWhen(true);  // a character with no code-page-437 form
    default: return RefusedWhen(!(Allowed(field, ch) && PutCharacter(s, ch)));
  }
}

KeyOutcome ActOnExtendedKey(KeyCode key, const EditField& field, LineEditState& s) {
  if (key == Key::F10) return field.f10Saves ? KeyOutcome{Key::Return} : RefusedWhen(true);
  if (key == Key::Insert) {
    s.insertMode = !s.insertMode;
    if (s.insertMode) {
      NormalCursor();
    } else {
      BlockCursor();
    }
    return {};
  }
  for (const ExtendedEditKey& k : ExtendedEditKeys) {
    if (k.key == key) return RefusedWhen(!k.action(s));
  }
  return RefusedWhen(true);
}

KeyCode RunKeys(LineEditState& s, const EditField& field) {
  for (;;) {
    MoveCursor(CursorColumnOf(s), s.row);
    const EditKey key = ReadEditKey();
    const std::string textBefore = s.text;
    const int firstBefore = s.f;
    const KeyOutcome outcome =
        key.extended ? ActOnExtendedKey(key.code, field, s) : ActOnCharacter(key.code, field, s);
    if (outcome.end) return *outcome.end;
    if (outcome.refused && field.sound) Beep();
    if (s.text != textBefore || s.f != firstBefore) DrawField(s, field);
  }
}

// The cursor goes to column 1 of the row it was on, one row lower after a
// hint row drawn straight onto the screen; a saved line on the screen moves
// it one row on, as a line end would. It never leaves the last row.
void PlaceCursorAfterEdit(const EditField& field, int startRow, KeyCode key) {
  int row = startRow;
  if (HasHintRow(field) && !field.windowed) ++row;
  if (key == Key::Return && !field.windowed) ++row;
  MoveCursor(1, std::min(row, ScreenHeight));
}

}  // namespace

void EditLine(const EditField& field, KeyCode& key, std::string& line) {
  PasteModeForEdit paste;
  const int startRow = CursorRow();
  const int fieldRow = HasHintRow(field) ? field.y + 1 : field.y;
  LineEditState s = StartLineEdit(line, field.x1, field.x2, fieldRow, field.maxLength);
  NormalCursor();
  if (field.windowed) OpenFieldWindow(field);
  if (HasHintRow(field)) WriteCentredBetween(field.x1, field.x2, field.y, field.hintFg, field.hintBg, HintText(field));
  DrawField(s, field);
  key = RunKeys(s, field);
  if (field.windowed) CloseWindow();
  HideCursor();
  PlaceCursorAfterEdit(field, startRow, key);
  if (key == Key::Return) line = s.text;
}
