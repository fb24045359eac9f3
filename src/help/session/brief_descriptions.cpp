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
     {"^BREAK or ^C aborts a merge, whatever DOS BREAK is set to; ^C is",
      "looked for every 200 records, so it may take a moment.",
      ""},
     false},
    // 3 File 1 Compare
    {"\"/1[+]\" selects, \"/1-\" cancels", "/1-    ", "No Compare",
     {"Compares file 1 with file 2 instead of merging them: file 2 is",
      "merged on itself and loses the records also in file 1.",
      ""},
     true},
    // 4 Begin on Line
    {"\"/B{1..2}n[H|N]\", n = 1 resets, \"H|N\" toggles", "/B11     ", "First Line",
     {"Input file 1 or 2 is merged from line n (1 to 255), each its own;",
      "giving file 1 only sets file 2 alike; \"N\" leaves file 1's",
      "skipped lines out."},
     true},
    // 5 Case Insensitive
    {"\"/C[+]\" selects, \"/C-\" cancels", "/C-    ", "Case Sensitive",
     {"The merge ignores case (\"h\" equals \"H\").",
      "",
      ""},
     false},
    // 6 Descending Order
    {"\"/D[+]\" selects, \"/D-\" cancels", "/D-    ", "Ascending",
     {"Keys merge in descending order; the lists must be sorted",
      "that way.",
      ""},
     false},
    // 7 No Halt on Error
    {"\"/E[A|B|O][+]\" selects, \"/E-\" cancels", "/E-    ", "Halt on Error",
     {"The merge goes on after an input error; \"A\" strips all error",
      "records from the merged list, \"B\" only blank or empty ones.",
      ""},
     true},
    // 8 Field Priority
    {"\"/F{1..9}[D][DT|TM|RJn]\", \"/FL\" sets full line", "/FL    ", "Entire Input Line",
     {"Merges on up to nine fields by priority, each ascending or",
      "descending (\"D\"), also as date, time or right-justified fields.",
      ""},
     true},
    // 9 Help
    {"\"/H\" or \"/?\" or \"?\"", "", "",
     {"Shows this help, as TWYNE without parameters does; help switches",
      "work neither in a configuration file nor with other parameters.",
      ""},
     false},
    // 10 Work Indicator
    {"\"/I[+]\" selects, \"/I-\" cancels", "/I+    ", "Work Indicator On",
     {"A turning \"working\" mark in the upper right corner of the screen,",
      "one turn per 200 records; meant for Quiet mode.",
      ""},
     false},
    // 11 Keep Duplicates
    {"\"/K[+]\" selects, \"/K-\" cancels", "/K-    ", "Strip Duplicates",
     {"Every duplicate goes into the merged list; stripped ones go to",
      "the trash file when it is on.  The merge key defines a duplicate.",
      ""},
     true},
    // 12 Log File
    {"\"/L[fs][+]\" selects, \"/L-\" cancels", "/L-    ", "No Log File",
     {"Writes TWYNE.LOG in the current directory, or to fs if given;",
      "only \"/L-\" cancels: a \"-\" after fs is part of the name.",
      ""},
     true},
    // 13 Merge Delimiters
    {"\"/MxM[1..9][S]\", \"/MD\" cancels, sets \"spaces\"", "/MD    ", "One or More Spaces",
     {"Sets the field delimiter \"x\" (any character); with \"S\" only after",
      "the first space; a digit: how many are allowed, else any number.",
      ""},
     true},
    // 14 No Sequence Test
    {"\"/NS[+]\" selects, \"/NS-\" cancels", "/NS-   ", "Sequence Test",
     {"No out-of-sequence test on keys: saves a little time on very",
      "large files with complex keys.  Other errors still halt.",
      ""},
     false},
    // 15 No Overwrite Warn
    {"\"/O[+]\" selects, \"/O-\" cancels", "/O-    ", "Overwrite Prompt",
     {"Existing files are overwritten without asking, for batch runs",
      "that must not stop.",
      ""},
     true},
    // 16 Quiet
    {"\"/Q[+]\" selects, \"/Q-\" cancels", "/Q-    ", "Screen Messages",
     {"Nothing on the screen, errors included, but the overwrite prompt,",
      "work indicator (unless disabled), ^C aborts, self-check, fatal",
      "and open-file errors."},
     false},
    // 17 Read Config File
    {"\"/R[fs]\"                     DEFAULT = no configuration file read", "", "",
     {"Reads TWYNE.CFG in the home directory, or fs: its parameters on",
      "one line, separated by blanks.  One \"/R\" at a time, no nesting.",
      ""},
     true},
    // 18 Record Size
    {"\"/S[n|+x|-x][B]\", n = 1 cancels (sets 1 line)", "/S1    ", "Record is 1 Line",
     {"Records of n lines (1 to 255) with \"/Sn\", variable with \"/S\",",
      "\"/S+x\" or \"/S-x\"; \"B\" strips blank or empty lines in a record.",
      ""},
     true},
    // 19 Trash File
    {"\"/T[fs][+][+K][+N]\" selects, \"/T-\" cancels", "/T-    ", "No Trash File",
     {"Writes TRASH.CAN in the current directory, or to fs if given;",
      "only \"/T-\" cancels: a \"-\" with fs is part of the name.",
      ""},
     true},
    // 20 Verbose
    {"\"/V[1][L|S][+]\" selects, \"/V-\" cancels", "/V-    ", "Not Verbose",
     {"Shows where duplicates are when logging or not quiet; \"1\" the",
      "first of cross-file ones; \"L\" log only, \"S\" screen only; with no",
      "halt on error, the error records too."},
     false},
    // 21 Write Config File
    {"\"/W[fs]\"                  DEFAULT = no configuration file written", "", "",
     {"Writes the other parameters to TWYNE.CFG in the home directory,",
      "or fs, and exits; no \"/R\" with it; one \"/W\" at a time.",
      ""},
     false},
    // 22 List Utility
    {"TWYNELST /U[fs] [/2] TWYNE [filespec(s)] [/options]", "", "",
     {"Merges or compares more than two files at once, reading their",
      "names from TWYNE.LST in the current directory, or from fs.",
      ""},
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
