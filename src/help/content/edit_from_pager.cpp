#include "help/content/edit_from_pager.h"

#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/content/pager_frame.h"
#include "help/editor/command_line_editor.h"
#include "help/session/help_screen.h"
#include "help/session/refusal_messages.h"

// The markers and the hint line make way for the editor and come back when
// it ends; the strip itself gives back the rows it covered.
void EditFromPager(int bottomRow, int topRow, int position, int lastPosition, bool withArrows,
                   bool commandEntryAllowed, bool lowerBoxShown, bool singlePage, std::string& commandLine) {
  if (!commandEntryAllowed) {
    RefuseCommandEntry();
    return;
  }
  const ColourScheme& c = TheColourScheme;
  DrawPageMarkers(bottomRow, topRow, 1, 1, false);
  HorizontalLine(10, 71, bottomRow, c.popUpBoxBorder, c.popUpBoxTextBackground, 1);
  EditCommandLine(lowerBoxShown, commandLine);
  if (lowerBoxShown) DrawEditorKeyLabels();
  DrawKeyHintLine(bottomRow, commandEntryAllowed, singlePage);
  DrawPageMarkers(bottomRow, topRow, position, lastPosition, withArrows);
}
