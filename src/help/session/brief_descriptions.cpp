/*
 * Holds the brief description of every topic in topic order, so topic n is entry n-1, and tells
 * from an entry's fields which layout it takes. Option topics fill the syntax, a default setting,
 * its meaning and up to three result lines. Free-text topics leave defaultSetting empty and use
 * syntax, defaultMeaning and the result lines as five lines of prose. The stated length limits fit
 * the lower box: result text runs from column 13 and free text from column 4, both ending at
 * column 78.
 */
#include "help/session/brief_descriptions.h"

// Texts of the lower box. A result line holds at most 66 characters, a
// free-text line at most 75.
// clang-format off
const std::array<BriefDescription, TopicCount> BriefDescriptions{{
    // 1 Overview
    {"TWYNEPRO merges any size of sorted ASCII text files (word processor files",
     "",
     "still holding their formatting codes won't sort correctly).  Each line",
     {"ends in a carriage return, with or without a line feed after it.  Most",
      "options are switches: \"+\" turns one on, \"-\" turns it off, and an",
      "option written with neither sign means the same as \"+\"."},
     true},
    // 2 ^C/BREAK
    {"\"/^C[+]\" selects, \"/^C-\" cancels", "/^C+   ", "CTRL-C Enabled",
     {"Lets ^C or ^BREAK stop a merge, however DOS BREAK is set.",
      "The keys are checked once per 200 records, so a stop can lag.",
      ""},
     false},
    // 3 File 1 Compare
    {"\"/1[+]\" selects, \"/1-\" cancels", "/1-    ", "No Compare",
     {"File 1 is compared with file 2, not merged: file 2 is merged on",
      "itself, minus every record that file 1 also holds.",
      ""},
     true},
    // 4 Begin on Line
    {"\"/B{1..2}n[H|N]\", n = 1 resets, \"H|N\" toggles", "/B11     ", "First Line",
     {"File 1 or 2 starts at line n (1-255), each its own; file 1 alone",
      "sets both; \"N\" leaves file 1's skipped lines out of the result.",
      ""},
     true},
    // 5 Case Insensitive
    {"\"/C[+]\" selects, \"/C-\" cancels", "/C-    ", "Case Sensitive",
     {"Upper and lower case compare alike (\"h\" matches \"H\").",
      "",
      ""},
     false},
    // 6 Descending Order
    {"\"/D[+]\" selects, \"/D-\" cancels", "/D-    ", "Ascending",
     {"Keys are merged from high to low; each list must already be",
      "sorted that way.",
      ""},
     false},
    // 7 No Halt on Error
    {"\"/E[A|B|O][+]\" selects, \"/E-\" cancels", "/E-    ", "Halt on Error",
     {"An input error no longer stops the merge; \"A\" keeps every error",
      "record out of the result, \"B\" only the blank or empty ones.",
      ""},
     true},
    // 8 Field Priority
    {"\"/F{1..9}[D][DT|TM|RJn]\", \"/FL\" sets full line", "/FL    ", "Entire Input Line",
     {"Keys of up to nine fields in priority order, each rising or",
      "falling (\"D\"); a field may be a date, a time or right-justified.",
      ""},
     true},
    // 9 Help
    {"\"/H\" or \"/?\" or \"?\"", "", "",
     {"Brings up this help, as TWYNE with no parameters does.  A help",
      "switch can't go in a configuration file or with other parameters.",
      ""},
     false},
    // 10 Work Indicator
    {"\"/I[+]\" selects, \"/I-\" cancels", "/I+    ", "Work Indicator On",
     {"Spins a \"working\" sign in the top right corner, one step per",
      "200 records; most useful together with Quiet.",
      ""},
     false},
    // 11 Keep Duplicates
    {"\"/K[+]\" selects, \"/K-\" cancels", "/K-    ", "Strip Duplicates",
     {"Duplicates stay in the result; dropped ones go to the trash file",
      "when it is on.  Records with equal merge keys are duplicates.",
      ""},
     true},
    // 12 Log File
    {"\"/L[fs][+]\" selects, \"/L-\" cancels", "/L-    ", "No Log File",
     {"Logs to TWYNE.LOG in the current directory, or to the fs given.",
      "Only \"/L-\" turns it off; a \"-\" right after fs joins the name.",
      ""},
     true},
    // 13 Merge Delimiters
    {"\"/MxM[1..9][S]\", \"/MD\" cancels, sets \"spaces\"", "/MD    ", "One or More Spaces",
     {"\"x\" (any character) splits fields; with \"S\" only past the first",
      "space; a digit caps how many in a row, else any number.",
      ""},
     true},
    // 14 No Sequence Test
    {"\"/NS[+]\" selects, \"/NS-\" cancels", "/NS-   ", "Sequence Test",
     {"Skips the check that keys come in order: a small saving on huge",
      "files with complex keys.  Any other error still stops the run.",
      ""},
     false},
    // 15 No Overwrite Warn
    {"\"/O[+]\" selects, \"/O-\" cancels", "/O-    ", "Overwrite Prompt",
     {"Replaces existing files without asking first, so that batch",
      "jobs never wait for an answer.",
      ""},
     true},
    // 16 Quiet
    {"\"/Q[+]\" selects, \"/Q-\" cancels", "/Q-    ", "Screen Messages",
     {"A silent screen, errors too; still shown: the overwrite prompt,",
      "work indicator (if on), ^C stops, self-check, fatal and open-file",
      "errors."},
     false},
    // 17 Read Config File
    {"\"/R[fs]\"                     DEFAULT = no configuration file read", "", "",
     {"Takes parameters from TWYNE.CFG in the home directory (or fs), all",
      "on one line with blanks between.  One \"/R\" at a time; no nesting.",
      ""},
     true},
    // 18 Record Size
    {"\"/S[n|+x|-x][B]\", n = 1 cancels (sets 1 line)", "/S1    ", "Record is 1 Line",
     {"Records of n lines (1-255) with \"/Sn\"; of varying size with \"/S\",",
      "\"/S+x\" or \"/S-x\"; \"B\" drops blank or empty lines within a record.",
      ""},
     true},
    // 19 Trash File
    {"\"/T[fs][+][+K][+N]\" selects, \"/T-\" cancels", "/T-    ", "No Trash File",
     {"Sends dropped records to TRASH.CAN here, or to the fs given.",
      "Only \"/T-\" turns it off; a \"-\" written with fs joins the name.",
      ""},
     true},
    // 20 Verbose
    {"\"/V[1][L|S][+]\" selects, \"/V-\" cancels", "/V-    ", "Not Verbose",
     {"Shows where duplicates are (log, or screen if not quiet); \"1\" the",
      "first cross-file one; \"L\"/\"S\" log/screen only; /E: errors too.",
      ""},
     false},
    // 21 Write Config File
    {"\"/W[fs]\"                  DEFAULT = no configuration file written", "", "",
     {"Saves the other parameters to TWYNE.CFG in the home directory (or",
      "fs) and stops there.  Not with \"/R\"; one \"/W\" at a time.",
      ""},
     false},
    // 22 List Utility
    {"TWYNELST /U[fs] [/2] TWYNE [filespec(s)] [/options]", "", "",
     {"Merges or compares more than two files in one run; their names",
      "come from TWYNE.LST in the current directory, or from fs.",
      ""},
     true},
    // 23 TwynePro Mascots
    {"Two smaller companions come with TWYNEPRO.  TCOMPARE compares files;",
     "",
     "TTWYNE does merging and nothing else.  Both give up features for speed,",
     {"and together they cover most everyday jobs.",
      "",
      ""},
     true},
    // 24 Command Line Edit
    {"From inside Help you can build a command for TWYNE: F10 opens the",
     "",
     "command-line editor and F1 explains it.  Both are switched off when",
     {"Help was started through a help switch.  The current box tells you",
      "whenever F10 is available.  While the editor is open, F1 is ignored.",
      ""},
     true},
    // 25 Examples & Hints
    {"Next come examples with hints mixed in.  A plain ascending merge of",
     "",
     "two files of one-line records takes only \"TWYNE fname1 fname2 outfile\";",
     {"the pages after it help with the harder jobs.",
      "",
      ""},
     true},
    // 26 Exit Codes/Errors
    {"The next screens give every exit code of TWYNEPRO with its message.",
     "",
     "Codes not listed there come from the operating system or a run-time",
     {"error.  Symbols used: \"n = number\", \"na = not used by TWYNE\",",
      "\"?? = option referenced\", \"tf = type of file\".",
      ""},
     true},
    // 27 About
    {"TWYNEPRO was first written to keep lists of files in order, which is",
     "",
     "why so many examples deal with file lists.  It was made general from",
     {"the start, so it serves plenty of other merge jobs just as well.",
      "",
      ""},
     true},
}};
// clang-format on

const BriefDescription& BriefDescriptionOf(int topic) { return BriefDescriptions[topic - 1]; }

// A second line this long can only be free text: option meanings are short.
constexpr std::size_t FreeTextMeaningLength = 20;

// The kind comes from field lengths alone, so a new entry's layout follows from how its fields are
// filled, not from its topic number.
DescriptionKind KindOf(const BriefDescription& description) {
  // This test comes first because free-text entries also have an empty defaultSetting and would
  // otherwise read as Plain. Topic 1's second prose line is far over 20 characters, while the
  // longest option meaning, "One or More Spaces", has 18.
  if (description.defaultMeaning.size() >= FreeTextMeaningLength) return DescriptionKind::FreeText;
  // Topic 2 has the short meaning "CTRL-C Enabled" (14 characters) and the setting "/^C+   ", so
  // it is WithDefault and gets the "DEFAULT = " label.
  if (!description.defaultSetting.empty()) return DescriptionKind::WithDefault;
  // Topic 9 has neither setting nor meaning. Topics 17 and 21 are also Plain: their "DEFAULT ="
  // text is part of the syntax string, so no separate label is drawn.
  return DescriptionKind::Plain;
}

DescriptionKind KindOfTopic(int topic) {
  // Topic 0 stands for an empty box and never reaches the table, whose first entry is topic 1.
  return topic == 0 ? DescriptionKind::None : KindOf(BriefDescriptionOf(topic));
}
