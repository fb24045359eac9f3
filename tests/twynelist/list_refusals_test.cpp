// Each exit code the command line can end with, a line that produces it,
// and its message with the placeholders filled.

#include <gtest/gtest.h>

#include "list_parse_support.h"

namespace {

// One command line, the exit code its parse is expected to refuse with, and the full refusal text.
// A code of 0 with an empty message marks a line that must be accepted.
struct RefusalCase {
  std::vector<std::string> words;
  int code;
  std::string message;
};

// Tail shared by every code 25 message. The quoted number is the value the parse reads, not always
// the whole word: "/B1300" expects "300" because the 1 names file 1, "/B20" expects "0" after file
// 2, and "/F1RJ81" expects "81" against the lower limit of 80 for right justify.
const std::string range = " out of range; number must be from 1 to 255 (80 for right justify).";

// Rows run in order of exit code. Some rows pin down finer rules. "/RX" then "/ry" expects the
// second word quoted as typed. "/M,M" then "/m,m" is a duplicate despite the case. "/Z3" is named
// even though "/KX" follows it. Help refuses other words whether they come before or after it.
// "/M-MS" is refused on its own but accepted after "/M M" makes space a delimiter. The tenth "/M"
// word is the first refused, with code 32.
const RefusalCase refusals[] = {
    {{"/K"}, 21, "no filename specified."},
    {{"a", "/1"}, 22, "only one filename \"a\" specified for compare."},
    {{"a", "b", "c", "d"}, 23, "cannot use fourth filename \"d\"."},
    {{"a", "b", "a"}, 24, "cannot use filename \"a\" more than once."},
    {{"a", "/S0"}, 25, "\"0\"" + range},
    {{"a", "/S256"}, 25, "\"256\"" + range},
    {{"a", "b", "/B1300"}, 25, "\"300\"" + range},
    {{"a", "b", "/B20"}, 25, "\"0\"" + range},
    {{"a", "/F1RJ81"}, 25, "\"81\"" + range},
    {{"a", "/F2DRJ0"}, 25, "\"0\"" + range},
    {{"a", "/RX", "/ry"}, 28, "cannot use configuration file option \"/ry\" more than once at a time."},
    {{"a", "/W", "/W"}, 28, "cannot use configuration file option \"/W\" more than once at a time."},
    {{"a", "/R", "/W"}, 29, "cannot read and write a configuration file at the same time."},
    {{"a", "/M-MS"}, 31, "cannot use delimiter option \"S\" unless \"space\" is a delimiter: /M M"},
    {{"a", "/M M", "/M-MS", "/MD"}, 0, ""},
    {{"a", "/M1M", "/M2M", "/M3M", "/M4M", "/M5M", "/M6M", "/M7M", "/M8M", "/M9M", "/M0M"}, 32,
     "cannot use tenth delimiter \"/M0M\"."},
    {{"a", "/M,M", "/M;M2"}, 33, "cannot select number of delimiters to use except with first option."},
    {{"a", "/M,M", "/m,m"}, 34, "\"/m,m\" is a duplicate delimiter."},
    {{"a", "/M"}, 35, "\"/M\" is an invalid Merge Delimiter option."},
    {{"a", "/M,X"}, 35, "\"/M,X\" is an invalid Merge Delimiter option."},
    {{"a", "/M,M0"}, 35, "\"/M,M0\" is an invalid Merge Delimiter option."},
    {{"a", "/M,MSS"}, 35, "\"/M,MSS\" is an invalid Merge Delimiter option."},
    {{"a", "/M,M12"}, 35, "\"/M,M12\" is an invalid Merge Delimiter option."},
    {{"/H", "a"}, 36, "cannot use Help option with any other parameter."},
    {{"a", "?"}, 36, "cannot use Help option with any other parameter."},
    {{"/X", "/?"}, 36, "cannot use Help option with any other parameter."},
    {{"/HELP"}, 37, "\"/HELP\" is an invalid Help option."},
    {{"/?x"}, 37, "\"/?x\" is an invalid Help option."},
    {{"a", "/EX"}, 38, "\"/EX\" is an invalid Halt on Error option."},
    {{"a", "/EAO"}, 38, "\"/EAO\" is an invalid Halt on Error option."},
    {{"a", "/VX"}, 39, "\"/VX\" is an invalid Verbose option."},
    {{"a", "/V1LS"}, 39, "\"/V1LS\" is an invalid Verbose option."},
    {{"a", "/T-K"}, 40, "\"/T-K\" is an invalid Trash option."},
    {{"a", "/TX-"}, 40, "\"/TX-\" is an invalid Trash option."},
    {{"a", "/T+X"}, 40, "\"/T+X\" is an invalid Trash option."},
    {{"a", "/S2", "/S3"}, 41, "Size option selected; enter \"/S1\" to cancel, followed by new option."},
    {{"a", "/S", "/S"}, 41, "Size option selected; enter \"/S1\" to cancel, followed by new option."},
    {{"a", "/S1B"}, 42, "there are no internal lines in 1 line records (\"/S1B\" is invalid)."},
    {{"a", "/S2X"}, 43, "\"/S2X\" is an invalid Size option."},
    {{"a", "/S^M"}, 43, "\"/S^M\" is an invalid Size option."},
    {{"a", "/S-^MX"}, 43, "\"/S-^MX\" is an invalid Size option."},
    {{"a", "/B36"}, 46, "Begin on Line option \"/B36\" does not specify file 1 or 2."},
    {{"a", "/B"}, 46, "Begin on Line option \"/B\" does not specify file 1 or 2."},
    {{"a", "/B23"}, 47, "Begin on Line is set for input file 2 only but there is no file 2."},
    {{"a", "/B1"}, 48, "\"/B1\" is an invalid Begin on Line option."},
    {{"a", "/B16X"}, 48, "\"/B16X\" is an invalid Begin on Line option."},
    {{"a", "/F1", "/F1D"}, 52, "\"/F1D\" is a duplicate merge key field."},
    {{"a", "/F1A"}, 53, "\"/F1A\" is an invalid Field Priority option."},
    {{"a", "/F0"}, 53, "\"/F0\" is an invalid Field Priority option."},
    {{"a", "/F"}, 53, "\"/F\" is an invalid Field Priority option."},
    {{"a", "/F1RJ"}, 53, "\"/F1RJ\" is an invalid Field Priority option."},
    {{"a", "/F10"}, 53, "\"/F10\" is an invalid Field Priority option."},
    {{"a", "/F1DD"}, 53, "\"/F1DD\" is an invalid Field Priority option."},
    {{"a", "/kx"}, 54, "\"/kx\" is an invalid TWYNE option."},
    {{"a", "/N"}, 54, "\"/N\" is an invalid TWYNE option."},
    {{"a", "/C++"}, 54, "\"/C++\" is an invalid TWYNE option."},
    {{"a", "/^X"}, 54, "\"/^X\" is an invalid TWYNE option."},
    {{"a", "/LX-"}, 54, "\"/LX-\" is an invalid TWYNE option."},
    {{"a", "/X"}, 55, "\"/X\" is a not a TWYNE option."},
    {{"a", "/"}, 55, "\"/\" is a not a TWYNE option."},
    {{"a", "/Z3", "/KX"}, 55, "\"/Z3\" is a not a TWYNE option."},
    {{"a", "/EA-"}, 56,
     "cannot use \"/EA-\", \"/EB-\", or \"/EO-\" because of ambiguity.  Enter \"/E-\" to enable Halt on "
     "Error, followed by a new error option if applicable."},
    {{"a", "/VL-"}, 57,
     "cannot use \"-\" with Verbose mode \"/VL-\" because of ambiguity.  Enter \"/V-\" to cancel a "
     "previous Verbose option, followed by a new one if applicable"},
    {{"a", "/V1-"}, 57,
     "cannot use \"-\" with Verbose mode \"/V1-\" because of ambiguity.  Enter \"/V-\" to cancel a "
     "previous Verbose option, followed by a new one if applicable"},
    {{"a", "/R+"}, 59, "cannot use \"+\" with configuration file option \"/R\" or \"/W\"."},
    {{"a", "/WX-"}, 59, "cannot use \"+\" with configuration file option \"/R\" or \"/W\"."},
    {{"a", "/M,M+"}, 61, "cannot use \"+/-\" with option \"/M\" except as a delimiter, e.g., /M-M"},
    {{"a", "/M-"}, 61, "cannot use \"+/-\" with option \"/M\" except as a delimiter, e.g., /M-M"},
    {{"a", "/MD-"}, 61, "cannot use \"+/-\" with option \"/M\" except as a delimiter, e.g., /M-M"},
    {{"a", "/B16+"}, 62, "cannot use \"+/-\" with Begin on Line option \"/B16+\"."},
    {{"a", "/F1-"}, 63, "cannot use \"+/-\" with Field Priority option \"/F1-\"."},
    {{"a", "/FL+"}, 63, "cannot use \"+/-\" with Field Priority option \"/FL+\"."},
    {{"/H+"}, 64, "cannot use \"+/-\" with Help option \"/H+\"."},
    {{"/?-"}, 64, "cannot use \"+/-\" with Help option \"/?-\"."},
    {{"a", "/S+"}, 65, "cannot use \"+/-\" with \"/S\" except to specify \"continue/stop on\"."},
    {{"a", "/S3-"}, 65, "cannot use \"+/-\" with \"/S\" except to specify \"continue/stop on\"."},
};

// Each row is parsed against the nonexistent configuration folder, so no user settings change the
// result.
TEST(ListRefusals, EachCodeWithItsMessage) {
  for (const RefusalCase& c : refusals) {
    const ListParse parse = ParseWords(c.words);
    // Failure messages name the row by its bracketed words so a failing row can be found. The code
    // check also prints the text the parse actually gave.
    EXPECT_EQ(parse.refusal.code, c.code) << Bracketed(c.words) << ": " << parse.refusal.text;
    EXPECT_EQ(parse.refusal.text, c.message) << Bracketed(c.words);
    // The outcome is refused exactly when the expected code is nonzero, so the one zero-code row
    // checks that an accepted line is not marked refused.
    EXPECT_EQ(parse.outcome == ListOutcome::refused, c.code != 0) << Bracketed(c.words);
  }
}

}  // namespace
