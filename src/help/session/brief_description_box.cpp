/*
 * Writes a topic's brief description into the screen's lower box or to the print output, as
 * OnScreen chooses. On screen each description is drawn over the one before: ClearBriefArea blanks
 * only what the new kind will not rewrite, and labels left by an option topic stay. That is why
 * callers must pass the kind of the previously shown topic. Printing lays the same texts out as
 * plain lines through PrintLine.
 */
#include "help/session/brief_description_box.h"

#include <string>

#include "console/console_services.h"
#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/print/print_channel.h"
#include "help/session/help_screen.h"

namespace {

constexpr int SyntaxRow = 20;
constexpr int MeaningRow = 21;
constexpr int ResultRow = 22;
constexpr int LastTextRow = 24;
constexpr int LabelColumn = 4;
constexpr int TextColumn = 13;
constexpr int DefaultLabelColumn = 61;
constexpr int DefaultSettingColumn = 71;

void BlankRow(int x1, int x2, int y) {
  const int bg = TheColourScheme.lowerBoxTextBackground;
  HorizontalLine(x1, x2, y, bg, bg, 0);
}

void WriteTopBorder(const BriefDescription& d) {
  const ColourScheme& c = TheColourScheme;
  // With an extended description the border shows "RETURN for more"; otherwise columns 33 to 48
  // are redrawn as plain border over any such text left behind.
  if (d.hasMore) {
    WriteCentred(LowerBoxTop, c.lowerBoxBorder, c.lowerBoxTextBackground, "RETURN for more");
  } else {
    HorizontalLine(33, 48, LowerBoxTop, c.lowerBoxBorder, c.lowerBoxTextBackground, 1);
  }
}

void PrintText(int x, int y, int fg, std::string_view text) {
  PrintLine(x, y, fg, TheColourScheme.lowerBoxTextBackground, text);
}

// All five lines, empty ones included, on the screen or printed.
void WriteFreeText(const BriefDescription& d) {
  const int fg = TheColourScheme.lowerBoxTextForeground;
  PrintText(LabelColumn, SyntaxRow, fg, d.syntax);
  PrintText(LabelColumn, MeaningRow, fg, d.defaultMeaning);
  for (int i = 0; i < 3; ++i) PrintText(LabelColumn, ResultRow + i, fg, d.resultLines[i]);
}

void PrintTextIfAny(int x, int y, int fg, std::string_view text) {
  if (!text.empty()) PrintText(x, y, fg, text);
}

void WriteOptionOnScreen(const BriefDescription& d, DescriptionKind previousKind) {
  const ColourScheme& c = TheColourScheme;
  const int fg = c.lowerBoxTextForeground;
  const int bg = c.lowerBoxTextBackground;
  const bool hasDefault = KindOf(d) == DescriptionKind::WithDefault;
  // After another option topic the labels are still on the screen.
  if (previousKind == DescriptionKind::None || previousKind == DescriptionKind::FreeText) {
    WriteAt(LabelColumn, SyntaxRow, fg, bg, "Syntax:");
    WriteAt(LabelColumn, ResultRow, fg, bg, "Result:");
  }
  WriteAt(TextColumn, SyntaxRow, fg, bg, d.syntax);
  // After a WithDefault topic the label is still there, because ClearBriefArea then blanks row 20
  // only up to column 60.
  if (hasDefault && previousKind != DescriptionKind::WithDefault) {
    WriteAt(DefaultLabelColumn, SyntaxRow, fg, bg, "DEFAULT = ");
  }
  // Empty parts are skipped rather than written, since ClearBriefArea has already blanked their
  // places.
  PrintTextIfAny(DefaultSettingColumn, SyntaxRow, fg, d.defaultSetting);
  PrintTextIfAny(DefaultLabelColumn, MeaningRow, c.noticeForeground, d.defaultMeaning);
  for (int i = 0; i < 3; ++i) PrintTextIfAny(TextColumn, ResultRow + i, fg, d.resultLines[i]);
}

void WriteOnScreen(const HelpSession& session, const BriefDescription& d, DescriptionKind previousKind) {
  WriteTopBorder(d);
  // The command-line editor leaves the description text intact.
  if (session.lastKeyCode == Key::F10) return;
  ClearBriefArea(previousKind, KindOf(d) == DescriptionKind::WithDefault);
  if (KindOf(d) == DescriptionKind::FreeText) {
    WriteFreeText(d);
  } else {
    WriteOptionOnScreen(d, previousKind);
  }
}

void PrintOption(const BriefDescription& d) {
  const int fg = TheColourScheme.lowerBoxTextForeground;
  // As wide as "Result:  ", so later result lines line up under the first.
  const std::string indent(9, ' ');
  if (KindOf(d) == DescriptionKind::WithDefault) {
    // The meaning stands under "DEFAULT = ".
    PrintText(0, 0, fg, "Syntax:  " + PadRightText(d.syntax, 48, ' ') + "DEFAULT = " + std::string(d.defaultSetting));
    // "Syntax:  " is 9 characters and the syntax is padded to 48, so "DEFAULT = " starts at 57,
    // where these 57 blanks start the meaning.
    PrintText(0, 0, fg, PadLeftText(d.defaultMeaning, static_cast<int>(d.defaultMeaning.size()) + 57, ' '));
  } else {
    PrintText(0, 0, fg, "Syntax:  " + std::string(d.syntax));
    PrintText(0, 0, fg, d.defaultMeaning);
  }
  // The first result line is printed even when empty; later ones only when they hold text.
  PrintText(0, 0, fg, "Result:  " + std::string(d.resultLines[0]));
  for (int i = 1; i < 3; ++i) {
    if (!d.resultLines[i].empty()) PrintText(0, 0, fg, indent + std::string(d.resultLines[i]));
  }
}

}  // namespace

void ShowBriefDescription(const HelpSession& session, int topic, int previousTopic) {
  WriteBriefDescription(session, BriefDescriptionOf(topic), KindOfTopic(previousTopic));
}

void WriteBriefDescription(const HelpSession& session, const BriefDescription& description,
                           DescriptionKind previousKind) {
  if (OnScreen) {
    WriteOnScreen(session, description, previousKind);
  } else if (KindOf(description) == DescriptionKind::FreeText) {
    WriteFreeText(description);
  } else {
    PrintOption(description);
  }
}

void ClearBriefArea(DescriptionKind previousKind, bool newHasDefault) {
  switch (previousKind) {
    case DescriptionKind::None:
      return;
    case DescriptionKind::FreeText:
      // Free text used every row from column 4, so all five rows are blanked.
      for (int y = SyntaxRow; y <= LastTextRow; ++y) BlankRow(LabelColumn, 78, y);
      return;
    case DescriptionKind::WithDefault:
    case DescriptionKind::Plain:
      // The "Syntax:" and "Result:" labels stay; so does "DEFAULT = " when
      // the new description has a default too.
      BlankRow(TextColumn, newHasDefault ? 60 : 79, SyntaxRow);
      BlankRow(TextColumn, 79, ResultRow);
      // Rows 21, 23 and 24 have no label and are blanked from column 4; row 22 above keeps
      // "Result:" by starting at column 13.
      for (int y : {MeaningRow, 23, LastTextRow}) BlankRow(LabelColumn, 78, y);
      return;
  }
}
