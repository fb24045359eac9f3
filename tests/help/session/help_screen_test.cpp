/*
 * Checks the first frame the Help main loop draws, as recorded when it reads its first key after
 * the start-up page is skipped. Each row's text is compared with a plain-text picture of the
 * screen. Sample cells are checked for the colour-scheme fields that make their attribute,
 * including with a black-and-white display. The bottom border is checked without command entry,
 * and so is what DrawHelpScreen prints. Every screen test runs RunLoop, which ends the loop with
 * ESCAPE, and then reads framesAtKeyReads[0].
 */
#include "help/session/help_screen.h"

#include <gtest/gtest.h>

#include "console/console_state.h"
#include "help/colours/colour_scheme.h"
#include "help/print/print_channel.h"
#include "help/session/banner.h"
#include "help/session/help_main_loop.h"
#include "session_fixture.h"

namespace {

using HelpScreen = SessionTest;

// Banner centred on row 1 and syntax line on row 3; help-use box text from
// column 4 on rows 5-11; menu rows 12-18 with full blocks in columns 1 and
// 80 and labels in columns 3, 22, 41, 60; lower box frame on rows 19-25 with
// its border texts at columns 11, 33 and 56 (top) and 4, 22, 40, 60
// (bottom); Overview's five lines from column 4 of rows 20-24.
const char* const FirstHelpScreen[] = {
    "    TWYNELIST Professional v3.00   On-line reference for the merge command      ",
    "                                                                                ",
    "        Syntax:  TWYNE  FileName1  [FileName2]  [FileName3]  [/options]         ",
    "                                                                                ",
    "   Use the cursor, tab, or space keys, or press an option's highlighted main    ",
    "   parameter.  The bottom is a brief description; press RETURN when shown for   ",
    "   more.  F2 is a quick guide, F3 toggles beep, F4 sets colors, F5 prints all   ",
    "   topics, F6 the box.  Don't use \"quotes\" when entering options as commands.   ",
    "     Symbol definitions:                 fs = path\\filename (filespec)          ",
    "     [] = an optional entry (bracket)     | = choose one of shown (\"pipe\")      ",
    "     {} = a required entry (brace)       .. = a range of choices (ellipse)      ",
    "#  Overview           Field Priority     No Overwrite Warn  List Utility       #",
    "#  ^C/BREAK           Help               Quiet              TwynePro Mascots   #",
    "#  File 1 Compare     Work Indicator     Read Config File   Command Line Edit  #",
    "#  Begin on Line      Keep Duplicates    Record Size        Examples & Hints   #",
    "#  Case Insensitive   Log File           Trash File         Exit Codes/Errors  #",
    "#  Descending Order   Merge Delimiters   Verbose            About              #",
    "#  No Halt on Error   No Sequence Test   Write Config File                     #",
    "+---------ESCAPE to exit--------RETURN for more--------F6 prints below---------+",
    "|  TWYNEPRO merges any size of sorted ASCII text files (word processor files   |",
    "|  still holding their formatting codes won't sort correctly).  Each line      |",
    "|  ends in a carriage return, with or without a line feed after it.  Most      |",
    "|  options are switches: \"+\" turns one on, \"-\" turns it off, and an            |",
    "|  option written with neither sign means the same as \"+\".                     |",
    "+--F1 Editor Help----F2 Quick Guide----F3 toggles Sound----F10 enters Command--+",
};

// Picture draws box and block characters as + - | and #, so row 12's full blocks compare as '#'.
// The banner must be set before RunLoop because row 1 shows it centred. Row y is compared with
// FirstHelpScreen[y - 1].
TEST_F(HelpScreen, FirstScreenOfASession) {
  session.banner = Banner;
  RunLoop({});
  const Screen& first = terminal.framesAtKeyReads[0];
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(Picture(first, y), FirstHelpScreen[y - 1]) << "row " << y;
}

// A cell's position, 1-based, and the two ColourScheme fields whose values must make up its
// attribute. They are held as pointers to members so that one table serves any scheme and is read
// through c.*k.fg.
struct ColourCase {
  int x, y;
  std::uint8_t ColourScheme::*fg;
  std::uint8_t ColourScheme::*bg;
};

// Overview is selected at start, so row 12 from column 3 carries the bar, but column 61 in the
// fourth column does not. Cell 60,18 has no label in the fourth column of the last row, so its
// foreground is the menu background too. The blank row 2 is likewise drawn in the syntax
// background on both sides.
const ColourCase ColourCases[] = {
    {10, 1, &ColourScheme::titleForeground, &ColourScheme::syntaxMessageBackground},
    {1, 2, &ColourScheme::syntaxMessageBackground, &ColourScheme::syntaxMessageBackground},
    {9, 3, &ColourScheme::syntaxMessageForeground, &ColourScheme::syntaxMessageBackground},
    {4, 5, &ColourScheme::helpUseTextForeground, &ColourScheme::helpUseTextBackground},
    {1, 12, &ColourScheme::helpMenuTextForeground, &ColourScheme::helpMenuTextBackground},
    {80, 18, &ColourScheme::helpMenuTextForeground, &ColourScheme::helpMenuTextBackground},
    {3, 12, &ColourScheme::helpMenuHighlight, &ColourScheme::helpMenuSelectionBar},   // the bar
    {21, 12, &ColourScheme::helpMenuHighlight, &ColourScheme::helpMenuSelectionBar},
    {5, 13, &ColourScheme::helpMenuTextForeground, &ColourScheme::helpMenuTextBackground},
    {4, 13, &ColourScheme::helpMenuHighlight, &ColourScheme::helpMenuTextBackground},  // ^ of ^C
    {28, 14, &ColourScheme::helpMenuHighlight, &ColourScheme::helpMenuTextBackground}, // I of Indicator
    {61, 12, &ColourScheme::helpMenuTextForeground, &ColourScheme::helpMenuTextBackground},
    {60, 18, &ColourScheme::helpMenuTextBackground, &ColourScheme::helpMenuTextBackground},
    {1, 19, &ColourScheme::lowerBoxBorder, &ColourScheme::lowerBoxTextBackground},
    {11, 19, &ColourScheme::lowerBoxBorder, &ColourScheme::lowerBoxTextBackground},
    {33, 19, &ColourScheme::lowerBoxBorder, &ColourScheme::lowerBoxTextBackground},
    {60, 25, &ColourScheme::lowerBoxBorder, &ColourScheme::lowerBoxTextBackground},
    {4, 20, &ColourScheme::lowerBoxTextForeground, &ColourScheme::lowerBoxTextBackground},
};

// Every cell is compared with Attribute built from TheColourScheme's live values, so the cases
// hold for whatever scheme the fixture applied. A failure prints the cell as x,y.
TEST_F(HelpScreen, EachAreaInItsColours) {
  session.banner = Banner;
  RunLoop({});
  const Screen& first = terminal.framesAtKeyReads[0];
  const ColourScheme& c = TheColourScheme;
  for (const ColourCase& k : ColourCases) {
    EXPECT_EQ(CellAt(first, k.x, k.y).attr, Attribute(c.*k.fg, c.*k.bg)) << k.x << "," << k.y;
  }
}

// ColourDisplay is switched off before the loop starts. The fixture copied the default colours
// into the saved colours, so the black-and-white mapping starts from known values and the fixed
// attributes below can be expected.
TEST_F(HelpScreen, BlackAndWhiteDisplayUsesTheMappedColours) {
  TheConsoleState.ColourDisplay = false;
  RunLoop({});
  const Screen& first = terminal.framesAtKeyReads[0];
  EXPECT_EQ(CellAt(first, 3, 12).attr, Attribute(15, 7));   // the bar
  EXPECT_EQ(CellAt(first, 3, 13).attr, Attribute(7, 0));    // a label
  EXPECT_EQ(CellAt(first, 1, 19).attr, Attribute(7, 0));    // the lower box frame
  EXPECT_EQ(CellAt(first, 4, 20).attr, Attribute(15, 0));   // its text
}

// With command entry off, F1 and F10 leave the bottom border, and the two remaining texts are
// spread with dashes across the 80 columns.
TEST_F(HelpScreen, WithoutCommandEntryTheBottomBorderNamesOnlyF2AndF3) {
  session.commandEntryAllowed = false;
  RunLoop({});
  EXPECT_EQ(Picture(terminal.framesAtKeyReads[0], 25),
            "+---------------F2 Quick Guide------------------F3 toggles Sound---------------+");
}

// Printing drops the box's three-column indent, so screen column 4 prints as column 1. Row 11's
// five leading blanks print as two, and the first line, without its leading blanks and with CRLF,
// fills the first 75 bytes. The seven newlines are rows 5 to 11 only; no menu or lower-box line is
// printed.
TEST_F(HelpScreen, PrintsOnlyTheHelpUseBox) {
  const std::string printed = Printed([&] { DrawHelpScreen(session); });
  EXPECT_EQ(printed.substr(0, 75), "Use the cursor, tab, or space keys, or press an option's highlighted main\r\n");
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 7);
  EXPECT_NE(printed.find("\r\n  {} = a required entry (brace)       .. = a range of choices (ellipse)\r\n"),
            std::string::npos);
}

}  // namespace
