#include "help/print/print_field.h"

#include "console/console_services.h"
#include "help/colours/colour_scheme.h"
#include "help/session/help_session.h"

// Stands in for the line editor until it is built: characters are added at
// the end, Backspace removes the last one.
KeyCode EditPrintField(int x1, int x2, int y, int maxLength, const KeySet& allowed, std::string_view hint,
                       std::string& text) {
  const ColourScheme& c = TheColourScheme;
  if (!hint.empty()) WriteCentredBetween(x1, x2, y++, c.popUpBoxBorder, c.popUpBoxTextBackground, hint);
  std::string edited = text;
  for (;;) {
    WriteAt(x1, y, c.editorTextForeground, c.editorTextBackground, PadToWidth(edited, x2 - x1 + 1, '\xFA'));
    FlushKeyboard();
    const KeyCode key = GetKey();
    if (key == Key::Return) text = edited;
    if (key == Key::Return || key == Key::Escape) return key;
    const bool typable = IsAnyKeySet(allowed) ? key >= 32 && key <= 126 : allowed.test(key);
    if (key == Key::Backspace && !edited.empty()) {
      edited.pop_back();
    } else if (typable && static_cast<int>(edited.size()) < maxLength) {
      edited += static_cast<char>(key);
    } else if (SoundOn) {
      Beep();
    }
  }
}
