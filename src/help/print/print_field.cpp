/*
 * Wraps EditLine for the print set-up dialogs. The field's text takes the editor colours and the
 * hint takes the pop-up box's.
 */
#include "help/print/print_field.h"

#include "help/colours/colour_scheme.h"
#include "help/editor/edit_line.h"
#include "help/session/help_session.h"

KeyCode EditPrintField(int x1, int x2, int y, int maxLength, const KeySet& allowed, std::string_view hint,
                       std::string& text) {
  const ColourScheme& c = TheColourScheme;
  KeyCode key = Key::None;
  // An empty hint becomes NoHintRow, so the field sits on row y itself. f10Saves and windowed keep
  // their false defaults.
  EditLine({.x1 = x1,
            .x2 = x2,
            .y = y,
            .textFg = c.editorTextForeground,
            .textBg = c.editorTextBackground,
            .hintFg = c.popUpBoxBorder,
            .hintBg = c.popUpBoxTextBackground,
            .maxLength = maxLength,
            .allowed = allowed,
            .sound = SoundOn,
            .hint = hint.empty() ? NoHintRow : hint},
           key, text);
  return key;
}
