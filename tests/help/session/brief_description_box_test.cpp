/*
 * Tests how ShowBriefDescription fills the lower box, rows 20 to 24, and the border mark on row
 * 19, both on screen and when printed. Each screen test draws the whole help screen first, because
 * ShowBriefDescription only redraws what changes from the previous topic. Before each call under
 * test, the box is painted with a marker attribute, so any cell that still has it afterwards was
 * left alone. The printing tests capture the output through Printed and compare it as text.
 */
#include "help/session/brief_description_box.h"

#include <gtest/gtest.h>

#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/session/help_screen.h"
#include "help/session/topic_menu.h"
#include "session_fixture.h"

namespace {

using BriefDescriptionBox = SessionTest;

// One step from previousTopic to topic. The kinds of the two descriptions decide which cells are
// blanked and which are kept. Each touched string has 78 characters, one for each of columns 2 to
// 79, so index 0 is column 2.
struct Transition {
  int topic;
  int previousTopic;
  const char* text[5];     // rows 20-24, columns 2-79
  const char* touched[5];  // * where a cell was written or blanked
};

// The steps run in array order on one screen, so each previousTopic must be the topic the step
// before it showed. Leftover text from that step is part of what is expected. For example, in the
// step from 2 to 5, row 20 reads 11 dots, 48 stars, 10 dots, 7 stars and 2 dots. So columns 2 to
// 12 ("Syntax:") and 61 to 70 ("DEFAULT = ") are kept, and the syntax is written in columns 13 to
// 60 and the setting in columns 71 to 77.
const Transition Transitions[] = {
    // The first description: no blanking.
    {1, 0,
     {
      "  TWYNEPRO merges any size of sorted ASCII text files (word processor files   ",
      "  still holding their formatting codes won't sort correctly).  Each line      ",
      "  ends in a carriage return, with or without a line feed after it.  Most      ",
      "  options are switches: \"+\" turns one on, \"-\" turns it off, and an            ",
      "  option written with neither sign means the same as \"+\".                     ",
     },
     {
      "..*************************************************************************...",
      "..**********************************************************************......",
      "..**********************************************************************......",
      "..****************************************************************............",
      "..*******************************************************.....................",
     }},
    // Free text to an option: rows 20-24 blanked from column 4 to 78.
    {2, 1,
     {
      "  Syntax:  \"/^C[+]\" selects, \"/^C-\" cancels                DEFAULT = /^C+     ",
      "                                                           CTRL-C Enabled     ",
      "  Result:  Lets ^C or ^BREAK stop a merge, however DOS BREAK is set.          ",
      "           The keys are checked once per 200 records, so a stop can lag.      ",
      "                                                                              ",
     },
     {
      "..***************************************************************************.",
      "..***************************************************************************.",
      "..***************************************************************************.",
      "..***************************************************************************.",
      "..***************************************************************************.",
     }},
    // Between two defaults: row 20 blanked to column 60; labels and "DEFAULT = " stay.
    {5, 2,
     {
      "  Syntax:  \"/C[+]\" selects, \"/C-\" cancels                  DEFAULT = /C-      ",
      "                                                           Case Sensitive     ",
      "  Result:  Upper and lower case compare alike (\"h\" matches \"H\").              ",
      "                                                                              ",
      "                                                                              ",
     },
     {
      "...........************************************************..........*******..",
      "..***************************************************************************.",
      "...........*******************************************************************",
      "..***************************************************************************.",
      "..***************************************************************************.",
     }},
    // To a plain option: row 20 blanked to column 79, so "DEFAULT = " goes.
    {9, 5,
     {
      "  Syntax:  \"/H\" or \"/?\" or \"?\"                                                ",
      "                                                                              ",
      "  Result:  Brings up this help, as TWYNE with no parameters does.  A help     ",
      "           switch can't go in a configuration file or with other parameters.  ",
      "                                                                              ",
     },
     {
      "...........*******************************************************************",
      "..***************************************************************************.",
      "...........*******************************************************************",
      "..***************************************************************************.",
      "..***************************************************************************.",
     }},
    // Back to a default: "DEFAULT = " written again, the labels are not.
    {4, 9,
     {
      "  Syntax:  \"/B{1..2}n[H|N]\", n = 1 resets, \"H|N\" toggles   DEFAULT = /B11     ",
      "                                                           First Line         ",
      "  Result:  File 1 or 2 starts at line n (1-255), each its own; file 1 alone   ",
      "           sets both; \"N\" leaves file 1's skipped lines out of the result.    ",
      "                                                                              ",
     },
     {
      "...........*******************************************************************",
      "..***************************************************************************.",
      "...........*******************************************************************",
      "..***************************************************************************.",
      "..***************************************************************************.",
     }},
};

// No drawing call uses this attribute, so a cell that still has it was not
// touched.
constexpr std::uint8_t Untouched = 0xF5;

// Changes only the attribute, never the character, so the text from the previous step stays on
// screen for Picture to check. Only cells written or blanked by the next call lose the marker.
void MarkLowerBoxUntouched() {
  for (int y = 20; y <= 24; ++y) {
    for (int x = 2; x <= 79; ++x) CellAt(TheScreen(), x, y).attr = Untouched;
  }
}

// Builds one character per column, from 2 to 79: a dot where the marker survived and a star where
// the call wrote the cell. The result has the same 78-character shape as the touched strings in
// Transitions.
std::string TouchedCells(int y) {
  std::string row;
  for (int x = 2; x <= 79; ++x) row += CellAt(TheScreen(), x, y).attr == Untouched ? '.' : '*';
  return row;
}

// The screen is drawn once, then every step re-marks the box. This way each touched pattern
// reflects only that step's call, while the text builds on what all earlier steps left.
TEST_F(BriefDescriptionBox, BlanksOnlyWhatTheNewDescriptionNeeds) {
  DrawHelpScreen(session);
  for (const Transition& t : Transitions) {
    MarkLowerBoxUntouched();
    ShowBriefDescription(session, t.topic, t.previousTopic);
    for (int y = 20; y <= 24; ++y) {
      // Subtracting 20 turns the screen row into an index into the five rows of text and touched.
      EXPECT_EQ(Picture(TheScreen(), 2, 79, y), t.text[y - 20]) << "topic " << t.topic << " row " << y;
      EXPECT_EQ(TouchedCells(y), t.touched[y - 20]) << "topic " << t.topic << " row " << y;
    }
  }
}

// Topic 1 has an extended description, so its top border carries the mark. Topic 2 has none, so
// the same 20 columns go back to plain border.
TEST_F(BriefDescriptionBox, TopBorderSaysReturnForMoreOnlyWhenThereIsMore) {
  DrawHelpScreen(session);
  ShowBriefDescription(session, 1, 0);
  EXPECT_EQ(Picture(TheScreen(), 31, 50, 19), "--RETURN for more---");
  ShowBriefDescription(session, 2, 1);
  EXPECT_EQ(Picture(TheScreen(), 31, 50, 19), "--------------------");
}

// Column 61 of row 21 is where the default meaning ("CTRL-C Enabled") starts. Column 71 of row 20
// holds the default setting itself, right after "DEFAULT = ". Only the meaning takes the notice
// colour, while the setting keeps the ordinary text colour.
TEST_F(BriefDescriptionBox, DefaultMeaningStandsOutInTheNoticeColour) {
  DrawHelpScreen(session);
  ShowBriefDescription(session, 2, 0);
  const ColourScheme& c = TheColourScheme;
  EXPECT_EQ(CellAt(TheScreen(), 61, 21).attr, Attribute(c.noticeForeground, c.lowerBoxTextBackground));
  EXPECT_EQ(CellAt(TheScreen(), 71, 20).attr, Attribute(c.lowerBoxTextForeground, c.lowerBoxTextBackground));
}

// With F10 as the last key, showing topic 3 writes no cell in rows 20 to 24. Only the row 19 mark
// is redrawn, and because topic 3 has more, "RETURN for more" appears in columns 33 to 47.
TEST_F(BriefDescriptionBox, AfterTheCommandLineEditorOnlyTheBorderMarkIsRedrawn) {
  DrawHelpScreen(session);
  ShowBriefDescription(session, 2, 0);
  session.lastKeyCode = Key::F10;
  MarkLowerBoxUntouched();
  ShowBriefDescription(session, 3, 0);
  EXPECT_EQ(Picture(TheScreen(), 33, 47, 19), "RETURN for more");
  for (int y = 20; y <= 24; ++y) EXPECT_EQ(TouchedCells(y), std::string(78, '.')) << y;
}

// Topic and previous topic are the same here. The printed form drops the two leading columns and
// the trailing blanks, and ends each line with CR LF. The default meaning keeps its place under
// "DEFAULT = ", 57 columns in.
TEST_F(BriefDescriptionBox, PrintsAnOptionWithADefaultUnderItsLabels) {
  EXPECT_EQ(Printed([&] { ShowBriefDescription(session, 2, 2); }),
            "Syntax:  \"/^C[+]\" selects, \"/^C-\" cancels                DEFAULT = /^C+\r\n"
            "                                                         CTRL-C Enabled\r\n"
            "Result:  Lets ^C or ^BREAK stop a merge, however DOS BREAK is set.\r\n"
            "         The keys are checked once per 200 records, so a stop can lag.\r\n");
}

// An option without a default still prints its second line, but as an empty one.
TEST_F(BriefDescriptionBox, PrintsAPlainOptionWithAnEmptySecondLine) {
  EXPECT_EQ(Printed([&] { ShowBriefDescription(session, 9, 9); }),
            "Syntax:  \"/H\" or \"/?\" or \"?\"\r\n"
            "\r\n"
            "Result:  Brings up this help, as TWYNE with no parameters does.  A help\r\n"
            "         switch can't go in a configuration file or with other parameters.\r\n");
}

// A one-line result prints no empty result lines after it, so the whole description is three lines
// long.
TEST_F(BriefDescriptionBox, PrintsOneLineResultsWithoutEmptyLines) {
  EXPECT_EQ(Printed([&] { ShowBriefDescription(session, 5, 5); }),
            "Syntax:  \"/C[+]\" selects, \"/C-\" cancels                  DEFAULT = /C-\r\n"
            "                                                         Case Sensitive\r\n"
            "Result:  Upper and lower case compare alike (\"h\" matches \"H\").\r\n");
}

// Free text keeps all five lines even when the last ones are empty. Topic 27 ends with a sentence
// followed by two empty lines, five line ends in all.
TEST_F(BriefDescriptionBox, PrintsFreeTextAsItsFiveLines) {
  const std::string printed = Printed([&] { ShowBriefDescription(session, 27, 27); });
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 5);
  EXPECT_TRUE(printed.ends_with(".\r\n\r\n\r\n"));
}

// A label is printed in capitals and without its hot-letter marking, whether the topic is selected
// (9) or drawn normally (2).
TEST_F(BriefDescriptionBox, PrintsATopicLabelInCapitalsWithoutItsHotLetter) {
  EXPECT_EQ(Printed([] { ShowTopicSelected(9); }), "HELP\r\n");
  EXPECT_EQ(Printed([] { ShowTopicNormal(2); }), "^C/BREAK\r\n");
}

}  // namespace
