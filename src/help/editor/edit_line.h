#pragma once
// The one-line field editor: the command line that F10 builds, and the
// fields of the print set-up (page length, output file name).
//
//   KeyCode key = 0;
//   std::string pageLength;
//   EditLine({.x1 = 62, .x2 = 64, .y = 13, .textFg = c.editorTextForeground,
//             .textBg = c.editorTextBackground, .maxLength = 3,
//             .allowed = KeysOf("0123456789"), .sound = SoundOn,
//             .hint = NoHintRow},
//            key, pageLength);
//
// While the field is open the terminal's bracketed paste is on: pasted text
// goes in character by character as if typed.
#include <string>
#include <string_view>

#include "console/key_code.h"

// The hint row's text: empty for the standard hint, NoHintRow for none.
constexpr std::string_view StandardHint = "";
constexpr std::string_view NoHintRow{"\0", 1};
constexpr std::string_view StandardHintText = "ESCAPE quits without saving, RETURN or F10 saves and exits";

constexpr int LongestEditedLine = 254;

struct EditField {
  int x1 = 1, x2 = 80;  // the field's first and last column
  int y = 1;            // the hint row, the field below it; with no hint row the field's own row
  int textFg = 7, textBg = 0;  // the field
  int hintFg = 7, hintBg = 0;  // the hint row and the field's window
  int maxLength = LongestEditedLine;  // above 254 counts as 254
  // The characters that may go in; the set holding only code 0 (AnyKeySet)
  // means the printable characters 32 to 126.
  KeySet allowed = AnyKeySet();
  bool sound = true;      // beep at refused keys
  bool f10Saves = false;  // F10 ends the edit like RETURN; else it is refused
  // The hint row and the field drawn in a window of their own, closed at the
  // end; otherwise straight onto the screen.
  bool windowed = false;
  std::string_view hint = StandardHint;
};

// Edits line in the field. key becomes RETURN (13) when the edit ended with
// RETURN or an accepted F10, and line the edited text; ESCAPE (27) leaves
// line as it was.
void EditLine(const EditField& field, KeyCode& key, std::string& line);
