/*
 * Builds and draws the frame pieces both pagers share: the key-hint line centred on a box's bottom
 * row, and the PgUp/PgDn markers on its top and bottom rows. The hint's middle text comes from
 * KeysThatWork, which reads the session flags EditorHelpOpen and QuickGuideOpen at the moment of
 * drawing, so the hint matches whichever screens are stacked open.
 */
#include "help/content/pager_frame.h"

#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/session/help_screen.h"
#include "help/session/help_session.h"

namespace {

constexpr char LineCharacter = '\xC4';
constexpr char UpArrow = '\x18';
constexpr char DownArrow = '\x19';
constexpr int MarkerColumn = 73;
constexpr int MarkerWordColumn = 75;
// The plain line runs from MarkerColumn over MarkerWidth columns, so it covers both the arrow at
// MarkerColumn and the word from MarkerWordColumn on.
constexpr int MarkerWidth = 6;

std::string_view KeysThatWork(bool commandEntryAllowed) {
  using namespace ContentText;
  // Without command entry, only QuickGuideOpen picks the text; with it, the case of both screens
  // open is tested before either one alone.
  if (!commandEntryAllowed) return QuickGuideOpen ? KeysWithoutCommandEntryInQuickGuide : KeysWithoutCommandEntry;
  if (EditorHelpOpen && QuickGuideOpen) return KeysWithBothOpen;
  if (EditorHelpOpen) return KeysWithEditorHelpOpen;
  if (QuickGuideOpen) return KeysWithQuickGuideOpen;
  return AllKeys;
}

// One marker place: plain line, or the word with its arrow when asked.
void DrawMarker(int row, bool shown, std::string_view word, char arrow, bool withArrow) {
  const ColourScheme& c = TheColourScheme;
  // A hidden marker overwrites its whole place, so a word or arrow drawn for an earlier position
  // does not linger once the window reaches that end.
  if (!shown) {
    WriteAt(MarkerColumn, row, c.popUpBoxBorder, c.popUpBoxTextBackground, std::string(MarkerWidth, LineCharacter));
    return;
  }
  WriteAt(MarkerWordColumn, row, c.popUpBoxBorder, c.popUpBoxTextBackground, word);
  // The long-text pager asks for arrows; ShowPage's page sequences do not.
  if (withArrow) WriteAt(MarkerColumn, row, c.popUpBoxBorder, c.popUpBoxTextBackground, std::string(1, arrow));
}

}  // namespace

std::string KeyHintText(bool commandEntryAllowed, bool singlePage) {
  using namespace ContentText;
  return std::string(1, LineCharacter) + std::string(KeysThatWork(commandEntryAllowed)) +
         std::string(singlePage ? SinglePageEnd : SeveralPagesEnd);
}

void DrawKeyHintLine(int row, bool commandEntryAllowed, bool singlePage) {
  const ColourScheme& c = TheColourScheme;
  WriteCentred(row, c.popUpBoxBorder, c.popUpBoxTextBackground, KeyHintText(commandEntryAllowed, singlePage));
}

// PgDn shows unless at the last position, and PgUp shows past position 1; for example, position 1
// of 3 shows only PgDn, and position 3 of 3 shows only PgUp.
void DrawPageMarkers(int bottomRow, int topRow, int position, int lastPosition, bool withArrows) {
  DrawMarker(bottomRow, position != lastPosition, ContentText::PgDn, DownArrow, withArrows);
  DrawMarker(topRow, position > 1, ContentText::PgUp, UpArrow, withArrows);
}

void WipeLowerBoxLabels() {
  const ColourScheme& c = TheColourScheme;
  // Redraws columns 9 to 72 of the LowerBoxTop row as plain border.
  HorizontalLine(9, 72, LowerBoxTop, c.lowerBoxBorder, c.lowerBoxTextBackground, 1);
}
