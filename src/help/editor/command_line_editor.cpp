/*
 * Sets up the toolkit edit field for the command line on screen row 1, columns 1 to 80, and runs
 * the line editor on the caller's string. When the lower box is shown, it is redrawn first.
 */
#include "help/editor/command_line_editor.h"

#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/session/help_screen.h"
#include "help/session/help_session.h"

namespace {

KeySet CommandLineCharacters() {
  KeySet codes;
  // Codes 1 to 254 are accepted; codes 0 and 255 are not.
  for (std::size_t code = 1; code <= 254; ++code) codes.set(code);
  return codes;
}

}  // namespace

EditField CommandLineField() {
  const ColourScheme& c = TheColourScheme;
  return {.x1 = 1, .x2 = 80, .y = 1,
          .textFg = c.editorTextForeground, .textBg = c.editorTextBackground,
          .hintFg = c.titleForeground, .hintBg = c.titleBackground,
          .maxLength = LongestCommandLine, .allowed = CommandLineCharacters(), .sound = SoundOn,
          .f10Saves = true, .windowed = true, .hint = StandardHint};
}

void EditCommandLine(bool lowerBoxShown, std::string& commandLine) {
  if (lowerBoxShown) {
    const ColourScheme& c = TheColourScheme;
    DrawBox(1, LowerBoxTop, 80, LowerBoxBottom, c.lowerBoxBorder, c.lowerBoxTextBackground, 1);
  }
  // The key that ends the edit is discarded; only commandLine carries the result back.
  KeyCode key = 0;
  EditLine(CommandLineField(), key, commandLine);
}
