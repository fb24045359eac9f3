/*
 * Checks the text of the error reports and of the usage screen. One MergeRequest keeps its names,
 * bad option and problem file fixed while only errorCode changes, so each expected message shows
 * which field that code draws on. The usage screen is held to its syntax lines, its closing lines,
 * its count of line ends and the form of its closing face.
 */
#include <gtest/gtest.h>

#include "report_error.h"
#include "usage_screen.h"

namespace {

struct ReportCase {
  int errorCode;
  const char* lines;  // between the opening empty line and the closing help
};

TEST(ErrorReport, FramesEachCodesLinesWithTheHelpLine) {
  MergeRequest request;
  // Three names but a count of two: codes 1 to 3 name the inputs, code 9 names the third name, and
  // codes 10 to 14 name problemFile.
  request.fileNames = {"/d/A.TXT", "/d/b.txt", "/d/#temp_m#.$$$"};
  request.fileNameCount = 2;
  request.badOption = "/X";
  request.problemFile = "/d/b.txt";
  // Code 3 reports both inputs; its second line is indented with nine blanks so that its dash
  // stands under the first line's dash.
  const ReportCase cases[] = {
      {1, "Aborting - \"/d/A.TXT\" not found.\n"},
      {2, "Aborting - \"/d/b.txt\" not found.\n"},
      {3, "Aborting - \"/d/A.TXT\" not found.\n         - \"/d/b.txt\" not found.\n"},
      {4, "Aborting - too many parameters on the command line.\n"},
      {5, "Aborting - incorrect use of parameters and/or options.\n"},
      {6, "Aborting - no filename specified.\n"},
      {7, "Aborting - there is a maximum of three filenames.\n"},
      {8, "Aborting - \"/X\" is not a valid option.\n"},
      {9, "Aborting - \"/d/#temp_m#.$$$\" is named as an input and as the output.\n"},
      {10, "Aborting - \"/d/b.txt\" already exists; move it away and try again.\n"},
      {11, "Aborting - \"/d/b.txt\" has data after its end-of-file mark (Ctrl-Z); "
           "nothing was replaced.\n"},
      {12, "Aborting - \"/d/b.txt\" was moved or replaced during the run; nothing was replaced.\n"},
      {13, "Aborting - \"/d/b.txt\" changed while it was being merged; nothing was replaced.\n"},
      {14, "Aborting - \"/d/b.txt\" is not a regular file; nothing was replaced.\n"},
  };
  for (const ReportCase& c : cases) {
    request.errorCode = c.errorCode;
    EXPECT_EQ(ErrorReport(request),
              "\n" + std::string(c.lines) + "\nFor help, enter TWYNE without any parameters.\n");
  }
}

TEST(UsageScreen, HasTheSyntaxLineTheDescriptionAndAFaceForTheCharacterSet) {
  const std::string screen = UsageScreen(false);
  EXPECT_TRUE(screen.starts_with("\n   TWYNELIST v1.18."));
  EXPECT_NE(screen.find("\n\n       Syntax:  TWYNE FileName1 [FileName2] [FileName3] [/C] [/D] "
                        "[/K]\n\n   FileName1 and FileName2 are the input files and must both be "
                        "sorted lists.\n"),
            std::string::npos);
  EXPECT_NE(screen.find("\n   not enter the same file name more than once on the command line."
                        "\n\nHappy Merging! \x02\n"),
            std::string::npos);
  // Exactly 24 line ends are required, so adding or removing a line anywhere on the screen fails
  // here.
  EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 24);
  // With true, the closing face is U+263B instead of the byte 0x02 that ends the false screen.
  EXPECT_TRUE(UsageScreen(true).ends_with("Happy Merging! \u263B\n"));
}

}  // namespace
