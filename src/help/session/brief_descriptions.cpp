#include "help/session/brief_descriptions.h"

// Texts of the lower box. A result line holds at most 66 characters, a
// free-text line at most 75.
// clang-format off
const std::array<BriefDescription, TopicCount> BriefDescriptions{{
    // 1 Overview
    {"TWYNEPRO merges any size of sorted ASCII text files (word processor files",
     "",
     "that still carry their format characters will not sort).  Every line must",
     {"end with a carriage return; a line feed after it is optional.  Most",
      "options are switches, turned on with \"+\" and off with \"-\"; an option",
      "given alone, without either sign, is the same as giving it with \"+\"."},
     true},
    // 2 ^C/BREAK
    {"\"/^C[+]\" selects, \"/^C-\" cancels", "/^C+   ", "CTRL-C Enabled",
     {"Lets ^BREAK or ^C abort a merge, whatever DOS BREAK is set to.",
      "^C is looked for only once every 200 records, so the abort can",
      "take a moment to happen."},
     false},
    // 3 File 1 Compare
    {"\"/1[+]\" selects, \"/1-\" cancels", "/1-    ", "No Compare",
     {"Compares file 1 with file 2 instead of merging the two.  File 2",
      "is merged onto itself and loses every record that is also found",
      "in file 1."},
     true},
    // 4 Begin on Line
    {"\"/B{1..2}n[H|N]\", n = 1 resets, \"H|N\" toggles", "/B11     ", "First Line",
     {"Merging of input file 1 or 2 starts on line n (1 to 255); each",
      "file may have its own.  Giving only file 1 sets file 2 the same.",
      "\"N\" leaves the lines skipped in file 1 out of the merged list."},
     true},
    // 5 Case Insensitive
    {"\"/C[+]\" selects, \"/C-\" cancels", "/C-    ", "Case Sensitive",
     {"The merge ignores case, so \"h\" and \"H\" are equal.", "", ""},
     false},
    // 6 Descending Order
    {"\"/D[+]\" selects, \"/D-\" cancels", "/D-    ", "Ascending",
     {"Keys are merged in descending order; the input lists must be",
      "sorted in descending order as well.", ""},
     false},
    // 7 No Halt on Error
    {"\"/E[A|B|O][+]\" selects, \"/E-\" cancels", "/E-    ", "Halt on Error",
     {"The merge carries on after an input error.  \"A\" strips every",
      "error record from the merged list, \"B\" only the blank or empty",
      "ones."},
     true},
    // 8 Field Priority
    {"\"/F{1..9}[D][DT|TM|RJn]\", \"/FL\" sets full line", "/FL    ", "Entire Input Line",
     {"Merges on up to nine fields in order of priority, each ascending",
      "or descending (\"D\"); a field can also be read as a date, a time",
      "or a right-justified field."},
     true},
    // 9 Help
    {"\"/H\" or \"/?\" or \"?\"", "", "",
     {"Shows this help, just as entering TWYNE without parameters does.",
      "Help switches cannot be used in a configuration file, nor",
      "together with any other parameter."},
     false},
    // 10 Work Indicator
    {"\"/I[+]\" selects, \"/I-\" cancels", "/I+    ", "Work Indicator On",
     {"Shows a turning \"working\" mark in the upper right corner of the",
      "screen, one turn for every 200 records; meant for Quiet mode.", ""},
     false},
    // 11 Keep Duplicates
    {"\"/K[+]\" selects, \"/K-\" cancels", "/K-    ", "Strip Duplicates",
     {"Every duplicate goes into the merged list.  Stripped duplicates",
      "go to the trash file when that option is on.  The merge key",
      "decides what counts as a duplicate."},
     true},
    // 12 Log File
    {"\"/L[fs][+]\" selects, \"/L-\" cancels", "/L-    ", "No Log File",
     {"Writes TWYNE.LOG in the current directory, or to the path and",
      "file name given.  Only \"/L-\" cancels; a \"-\" written after the",
      "file spec is taken as part of the name."},
     true},
    // 13 Merge Delimiters
    {"\"/MxM[1..9][S]\", \"/MD\" cancels, sets \"spaces\"", "/MD    ", "One or More Spaces",
     {"Chooses the characters that separate fields (\"x\" is any one).",
      "\"S\" makes it a delimiter only after the first space; a digit",
      "sets how many may stand in a row, otherwise any number."},
     true},
    // 14 No Sequence Test
    {"\"/NS[+]\" selects, \"/NS-\" cancels", "/NS-   ", "Sequence Test",
     {"Skips the out-of-sequence test on keys, which saves a little",
      "time on very large files with complex keys.  Other errors still",
      "halt the merge."},
     false},
    // 15 No Overwrite Warn
    {"\"/O[+]\" selects, \"/O-\" cancels", "/O-    ", "Overwrite Prompt",
     {"Existing files are overwritten without a question, for batch",
      "runs that must not stop to wait for an answer.", ""},
     true},
    // 16 Quiet
    {"\"/Q[+]\" selects, \"/Q-\" cancels", "/Q-    ", "Screen Messages",
     {"Nothing is shown on the screen, errors included, except the",
      "overwrite prompt, the work indicator (unless disabled), ^C",
      "aborts, self-check, fatal and open-file errors."},
     false},
    // 17 Read Config File
    {"\"/R[fs]\"                     DEFAULT = no configuration file read", "", "",
     {"Reads TWYNE.CFG in the home directory, its parameters on one",
      "line separated by blanks.  One \"/R\" at a time, no nesting; a",
      "path and file name may be given."},
     true},
    // 18 Record Size
    {"\"/S[n|+x|-x][B]\", n = 1 cancels (sets 1 line)", "/S1    ", "Record is 1 Line",
     {"Sets the record size: fixed at n lines (1 to 255) with \"/Sn\",",
      "variable with \"/S\", \"/S+x\" or \"/S-x\".  \"B\" strips blank or",
      "empty lines inside a record."},
     true},
    // 19 Trash File
    {"\"/T[fs][+][+K][+N]\" selects, \"/T-\" cancels", "/T-    ", "No Trash File",
     {"Writes TRASH.CAN in the current directory, or to the path and",
      "file name given.  Only \"/T-\" cancels; a \"-\" written with the",
      "file spec is taken as part of the name."},
     true},
    // 20 Verbose
    {"\"/V[1][L|S][+]\" selects, \"/V-\" cancels", "/V-    ", "Not Verbose",
     {"Reports where duplicate records are, when logging or not quiet.",
      "\"1\" reports the first of cross-file duplicates; \"L\" logs only,",
      "\"S\" shows only; without halt on error adds the error records."},
     false},
    // 21 Write Config File
    {"\"/W[fs]\"                  DEFAULT = no configuration file written", "", "",
     {"Writes TWYNE.CFG in the home directory with all the other",
      "command-line parameters, then exits.  \"/R\" is not allowed with",
      "it; one \"/W\" at a time; a path and file name may be given."},
     false},
    // 22 List Utility
    {"TWYNELST /U[fs] [/2] TWYNE [filespec(s)] [/options]", "", "",
     {"Merges or compares more than two files at once, reading the",
      "file names from TWYNE.LST in the current directory, or from the",
      "path and file name given."},
     true},
    // 23 TwynePro Mascots
    {"TCOMPARE and TTWYNE are the companion programs of TWYNEPRO: TCOMPARE",
     "",
     "compares files and TTWYNE only merges them.  Both are built for speed",
     {"and have fewer features than TWYNEPRO, yet between the two of them",
      "they handle most of the common jobs.",
      ""},
     true},
    // 24 Command Line Edit
    {"The command-line editor enters commands for TWYNE from inside Help.",
     "",
     "F10 opens the editor and F1 shows its help screen; both are disabled",
     {"when Help is started with a help switch.  A message in the current",
      "box says when F10 can be used.  F1 does nothing while the editor",
      "is active."},
     true},
    // 25 Examples & Hints
    {"The screens that follow mix examples with hints.  Merging two files of",
     "",
     "one-line records in ascending order needs no more than the command",
     {"\"TWYNE fname1 fname2 outfile\"; the harder tasks are what this help",
      "system is here for.",
      ""},
     true},
    // 26 Exit Codes/Errors
    {"The screens that follow list the exit codes of TWYNEPRO and their",
     "",
     "messages.  Other codes come from the operating system or from run-time",
     {"errors.  The symbols used there are \"n = number\",",
      "\"na = not used by TWYNE\", \"?? = option referenced\" and",
      "\"tf = type of file\"."},
     true},
    // 27 About
    {"TWYNEPRO began as a way to manage lists of files, which is why so many",
     "",
     "of the examples are about file lists.  It was kept general on purpose,",
     {"so that it suits many other merge tasks as well.", "", ""},
     true},
}};
// clang-format on

const BriefDescription& BriefDescriptionOf(int topic) { return BriefDescriptions[topic - 1]; }

// A second line this long can only be free text: option meanings are short.
constexpr std::size_t FreeTextMeaningLength = 20;

DescriptionKind KindOf(const BriefDescription& description) {
  if (description.defaultMeaning.size() >= FreeTextMeaningLength) return DescriptionKind::FreeText;
  if (!description.defaultSetting.empty()) return DescriptionKind::WithDefault;
  return DescriptionKind::Plain;
}

DescriptionKind KindOfTopic(int topic) {
  return topic == 0 ? DescriptionKind::None : KindOf(BriefDescriptionOf(topic));
}
