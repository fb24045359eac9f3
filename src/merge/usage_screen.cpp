/*
 * Builds the usage screen and the version line and writes either one to standard output, then
 * exits with code 0. A failed write is passed to RuntimeError instead. FindLongOption scans the
 * parameters so a caller can choose which of the two to show. The usage text is a fixed header,
 * then each description line indented by three blanks, then a closing face whose bytes depend on
 * the locale's character set.
 */
#include "usage_screen.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <unistd.h>

#include "runtime_error.h"
#include "write_all.h"

namespace {

// The usage screen's description, line by line; the quotes belong to the text.
constexpr const char* descriptionLines[] = {
    "FileName1 and FileName2 are the input files and must both be sorted lists.",
    "The merged list is written to FileName3 if it is given (the input files",
    "are unchanged), otherwise the last file name serves as both an input and",
    "the output file and is overwritten.  Entering only one file name \"merges\"",
    "the file on itself (e.g., to remove duplicates from a sorted list).  TWYNE",
    "defaults to case sensitive in ascending order (\"H\" will appear before",
    "\"h\"), using the entire input line as the merge key, and discarding any",
    "duplicates in either or both input files.  Entering \"/C\" (without the",
    "quotes) on the command line results in the merge not being case sensitive",
    "and \"/K\" will keep all duplicates.  Using \"/D\" will cause the merge to be",
    "in descending order (the lists must also be sorted in descending order).",
    "Lines up to 255 characters can be merged.  If the files to merge are not",
    "in the current directory, the full path must be entered with the file",
    "name.  TWYNE does not need to be in the same directory as the files if it",
    "is on the path or invoked by specifying its directory.  File names and",
    "options are not case sensitive and can be entered in any sequence.  Do",
    "not enter the same file name more than once on the command line.",
};

bool LocaleIsUtf8() {
  // Setting LC_CTYPE from the environment makes nl_langinfo report the user's character set rather
  // than that of the default C locale; the process keeps this setting afterwards.
  std::setlocale(LC_CTYPE, "");
  // Only the exact spelling "UTF-8" counts, so any other name for that character set gets the
  // single byte 2.
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace

std::string UsageScreen(bool utf8) {
  std::string screen =
      "\n"
      "   TWYNELIST v1.18.  Sorted lists merged in one pass, Linux edition.\n"
      "\n"
      "       Syntax:  TWYNE FileName1 [FileName2] [FileName3] [/C] [/D] [/K]\n"
      "\n";
  for (const char* line : descriptionLines) {
    // The three blanks line each description line up under the header's text.
    screen += "   ";
    screen += line;
    screen += '\n';
  }
  screen += "\nHappy Merging! ";
  screen += utf8 ? "\u263B" : "\x02";
  screen += '\n';
  return screen;
}

namespace {

// Asked-for output that cannot be written is a failure like any other write:
// a script piping --help into a full disk learns it from the exit code.
[[noreturn]] void ShowAndEnd(const std::string& text, std::string_view place) {
  // WriteAllBytes gives -1 only when every byte went out, so an errno, and also 0 for a write cut
  // short, reaches RuntimeError.
  const int error = WriteAllBytes(STDOUT_FILENO, text.data(), text.size());
  if (error != -1) RuntimeError(error, Activity::Writing, place);
  std::exit(0);
}

}  // namespace

void ShowUsage() { ShowAndEnd(UsageScreen(LocaleIsUtf8()), "output of usage screen"); }

std::string VersionLine() { return std::string("twyne ") + TWYNE_VERSION + "\n"; }

void ShowVersion() { ShowAndEnd(VersionLine(), "output of version"); }

LongOption FindLongOption(std::span<const std::string_view> parameters) {
  // Only the exact, case-sensitive spellings match, and the first match returns at once: for
  // "--version --help" the answer is Version.
  for (std::string_view parameter : parameters) {
    if (parameter == "--help") return LongOption::Help;
    if (parameter == "--version") return LongOption::Version;
  }
  return LongOption::None;
}
