/*
 * Runs the colour editor on a working copy of the saved colours. It draws sixteen labelled
 * samples, moves a pair of outer markers with the arrow keys, steps the selected entry's colour
 * with the space bar and resets every entry with F4. RETURN copies the working table into the
 * settings, applies it and tries to save it; ESCAPE drops it. Either way the window is closed, and
 * after RETURN the help screen is drawn again.
 */
#include "help/colours/colour_editor.h"

#include <string>

#include "console/console_services.h"
#include "console/toolkit.h"
#include "help/colours/colour_editor_texts.h"
#include "help/colours/colour_entry_keys.h"
#include "help/colours/colour_scheme.h"
#include "help/colours/save_colours.h"
#include "help/session/help_screen.h"

namespace {

constexpr int TextColumn = 8;
constexpr int AdviceRow = 7;
constexpr int FirstEntryRow = 12;
constexpr int LabelWidth = 41;  // the left label with its six leading blanks
constexpr std::string_view RightMarker = "\xAE";
constexpr std::string_view LeftMarker = "\xAF";
constexpr std::string_view Sample = "\xDB\xDB";

struct EntryPlace {
  int x;  // the sample stands at x + 1 and x + 2, between the markers
  int y;
};

EntryPlace PlaceOf(int q) {
  // Entries 1-8 run down the left column at x 8, and 9-16 down the right at x 43, both from row
  // 12. For example, q 10 stands at (43, 13).
  if (q <= EntriesPerColumn) return {8, FirstEntryRow - 1 + q};
  return {43, FirstEntryRow - 1 - EntriesPerColumn + q};
}

void DrawSample(const ColourTable& working, int q) {
  const EntryPlace at = PlaceOf(q);
  // The sample shows the entry's own colour as foreground on the title background.
  WriteAt(at.x + 1, at.y, Entry(working, q), TheColourScheme.titleBackground, Sample);
}

// The outer markers show only on the selected entry; the inner ones always.
void DrawMarkers(int q, bool selected) {
  const ColourScheme& c = TheColourScheme;
  const EntryPlace at = PlaceOf(q);
  const int bg = c.popUpBoxTextBackground;
  // When not selected, the outer markers take the background colour and so cannot be seen.
  const int outer = selected ? c.popUpBoxBorder : bg;
  const int inner = selected ? c.popUpBoxBorder : c.popUpBoxTextForeground;
  WriteAt(at.x - 1, at.y, outer, bg, LeftMarker);
  WriteAt(at.x, at.y, inner, bg, LeftMarker);
  WriteAt(at.x + 3, at.y, inner, bg, RightMarker);
  WriteAt(at.x + 4, at.y, outer, bg, RightMarker);
}

void DrawEntries(const ColourTable& working) {
  for (int q = 1; q <= EditableEntries; ++q) {
    DrawMarkers(q, false);
    DrawSample(working, q);
  }
}

void DrawEditorBox(const ColourTable& working) {
  const ColourScheme& c = TheColourScheme;
  const int fg = c.popUpBoxTextForeground, border = c.popUpBoxBorder, bg = c.popUpBoxTextBackground;
  OpenWindow(5, 5, 76, 21, border, bg, 2);
  WriteCentred(5, border, bg, ColourEditorTopBorder);
  WriteCentred(21, border, bg, ColourEditorBottomBorder);
  int row = AdviceRow;
  for (std::string_view line : ColourEditorAdvice) WriteAt(TextColumn, row++, fg, bg, line);
  for (int r = 1; r <= EntriesPerColumn; ++r) {
    // Each row puts label r at the text column, padded to LabelWidth, and label r + 8 right after
    // it, so the right label starts at column 49.
    const std::string left = PadRightText("      " + std::string(ColourEntryLabels[r - 1]), LabelWidth, ' ');
    const std::string right(ColourEntryLabels[r + EntriesPerColumn - 1]);
    WriteAt(TextColumn, FirstEntryRow - 1 + r, fg, bg, left + right);
  }
  DrawEntries(working);
}

// Every entry, the fixed ones too, back to the factory colours, mapped in
// order as a black-and-white display shows them.
void ResetToFactory(ColourTable& working) {
  for (int n = 1; n <= ColourEntries; ++n) {
    // The defaults are copied entry by entry, and each is mapped when the display is monochrome.
    // The redraw below marks no entry as selected.
    Entry(working, n) = Entry(TheSettingsBlock.defaultColours, n);
    if (!TheConsoleState.ColourDisplay) MonochromeColour(working, n);
  }
  DrawEntries(working);
}

void ShowSaveMessage(int column, std::string_view message) {
  const ColourScheme& c = TheColourScheme;
  TimedMessageBox(column, 4, c.popUpBoxBorder, c.popUpBoxTextBackground, 2, 0, SoundOn, message);
}

// The colours stay in effect for the session whether or not they are saved.
void Accept(HelpSession& session, const ColourTable& working) {
  // The working table becomes the saved one before ApplyColourScheme reads it. A failed or skipped
  // save below still leaves the colours in force.
  TheSettingsBlock.savedColours = working;
  ApplyColourScheme();
  session.shownTopic = 0;
  // With a DOS major version below 3 no save is tried.
  if (TheConsoleState.DosMajorVersion < 3) {
    ShowSaveMessage(2, OldSystemMessage);
  } else if (SaveColours() != 0) {
    ShowSaveMessage(3, SaveFailedMessage);
  }
}

bool IsArrow(KeyCode key) {
  return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

}  // namespace

void ColourEditor(HelpSession& session) {
  ColourTable working = TheSettingsBlock.savedColours;
  DrawEditorBox(working);
  int q = 1;
  KeyCode key = Key::None;
  bool markSelected = true;
  do {
    // The selected markers are redrawn only after a move or an F4 reset, because a reset redraws
    // every entry unselected.
    if (markSelected) DrawMarkers(q, true);
    // The keyboard is flushed before each read, so keys typed ahead are dropped.
    FlushKeyboard();
    key = GetKey();
    markSelected = IsArrow(key) || key == Key::F4;
    if (IsArrow(key)) {
      DrawMarkers(q, false);
      // The old selection is cleared before q moves.
      q = MoveColourEntry(q, key);
    } else if (key == Key::Space) {
      // Only the changed sample is redrawn.
      Entry(working, q) = StepColour(q, Entry(working, q), TheConsoleState.ColourDisplay);
      DrawSample(working, q);
    } else if (key == Key::F4) {
      ResetToFactory(working);
    } else if (key == Key::Return) {
      Accept(session, working);
    } else if (key != Key::Escape && SoundOn) {
      Beep();
    }
  } while (key != Key::Return && key != Key::Escape);
  // Restores what the editor box covered.
  CloseWindow();
  // Only after RETURN is the help screen drawn again.
  if (key == Key::Return) DrawHelpScreen(session);
}
