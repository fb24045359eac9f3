// Every example command line of the help pages runs on the sample files
// under examples/ and gives the result its page describes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "list_process.h"

namespace {

namespace fs = std::filesystem;

// TWYNE_SOURCE_DIR is supplied at build time; sample files and help texts are read from under it.
const fs::path sourceRoot = TWYNE_SOURCE_DIR;

using Names = std::vector<std::string>;

// A file of the run's folder after the run, whole or (contains) in part.
struct FileCheck {
  std::string name;
  std::string text;
  // When true the file must equal text exactly; when false text need only occur somewhere in it.
  bool whole = true;
};

struct ExampleRun {
  std::string samples;  // the folder under examples/
  std::vector<FileCheck> checks;
};

// Every line, the last included, gets its own newline: Lines({"a", ""}) is "a\n\n", which is how
// the checks spell blank lines and a final line end.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += '\n';
  return text;
}

std::string HeadingOfDiskA() {
  std::string text = ReadFile((sourceRoot / "examples/catalogues/CAT1.TXT").string());
  size_t at = 0;
  for (int i = 0; i < 15; ++i) at = text.find('\n', at) + 1;
  return text.substr(0, at);
}

// By the command line as it stands in the page, after "TWYNE ".
const std::map<std::string, ExampleRun>& ExampleRuns() {
  // Built once on the first call and kept for the rest of the run; several keys share one samples
  // folder, and each run gets its own copy of it.
  static const std::map<std::string, ExampleRun> runs = {
      {"OLD.LST NEW.LST DATES.LST /S /M M /M-MS /F5 /F3 /F4 /F6TM /F1",
       {"lists-by-date",
        {{"DATES.LST", Lines({"BUDGET.WK1      8,201  12-20-93   4:15p",
                              "     Budget for the coming year, as agreed at the meeting",
                              "TAX-94.WK1      8,201  01-02-94   9:05a",
                              "     Tax worksheet for the first quarter, second draft",
                              "LETTER.DOC     12,345  03-15-94  10:42a",
                              "     Letter to the printers about the spring catalogue"})}}}},
      {"DISK1.LST DISK2.LST BOTH.LST /M.M /M M /F1 /K /LDUPS.LOG /VL",
       {"two-disks",
        {{"BOTH.LST", Lines({"BUDGET.WK1      8,201  01-02-94   9:05a", "LETTER.DOC     12,345  03-15-94  10:42a",
                             "LETTER.BAK     12,300  03-14-94   4:10p", "LETTER.OLD     11,900  03-01-94   9:12a",
                             "MEMO.BAK          980  02-10-94   2:55p", "MEMO.TXT        1,024  02-11-94   3:30p",
                             "REPORT.TXT      2,048  02-20-94  11:00a"})},
         {"DUPS.LOG", "duplicate in file 2 line 1: LETTER.BAK", false},
         {"DUPS.LOG", "duplicate in file 2 line 2: LETTER.OLD", false},
         {"DUPS.LOG", "duplicate in file 1 line 4: MEMO.TXT", false}}}},
      {"DISK1.LST DISK2.LST ALL.LST /M.M /M M /F1 /TDUPNAMES.TXT+K+N",
       {"two-disks",
        {{"ALL.LST", Lines({"BUDGET.WK1      8,201  01-02-94   9:05a", "LETTER.DOC     12,345  03-15-94  10:42a",
                            "MEMO.BAK          980  02-10-94   2:55p", "REPORT.TXT      2,048  02-20-94  11:00a"})},
         {"DUPNAMES.TXT", Lines({"LETTER", "LETTER", "MEMO"})}}}},
      {"DISK1.LST /M.M /M M /F1 /TTWICE.TXT+K+N",
       {"two-disks",
        {{"DISK1.LST", Lines({"BUDGET.WK1      8,201  01-02-94   9:05a", "LETTER.DOC     12,345  03-15-94  10:42a",
                              "MEMO.BAK          980  02-10-94   2:55p"})},
         {"TWICE.TXT", Lines({"MEMO"})}}}},
      {"CAT1.TXT CAT2.TXT CATALOG.TXT /S-^M /B116 /F2",
       {"catalogues",
        {{"CATALOG.TXT",
          HeadingOfDiskA() + Lines({"File:  BUDGET.WK1       Size:   8,201", "Date:  01-02-94   9:05a",
                                    "Note:  Budget for the coming year", "",
                                    "File:  CHART.PIC        Size:  40,960", "Date:  02-07-94   1:20p",
                                    "Note:  Sales chart for the spring meeting", "",
                                    "File:  LETTER.DOC       Size:  12,345", "Date:  03-15-94  10:42a",
                                    "Note:  Letter to the printers about the spring catalogue", "",
                                    "File:  REPORT.TXT       Size:   2,048", "Date:  02-20-94  11:00a",
                                    "Note:  Quarterly report, first draft", ""})}}}},
      {"ADDR1.TXT ADDR2.TXT ALL.TXT /S-^M /F2",
       {"addresses",
        {{"ALL.TXT", Lines({"Mary Adams", "12 Elm Street", "Springfield", "", "Ann Baker", "9 Hill Road",
                            "Lakeside", "", "John Brown", "4 Oak Lane", "Riverside", "", "Tom Clark",
                            "1 Main Street", "Hilltown"})}}}},
      {"OLD.LST NEW.LST ADDED.LST /1", {"added", {{"ADDED.LST", Lines({"butter", "tea"})}}}},
      {"A.LST B.LST C.LST /LLISTS.LOG /VL",
       {"log-file",
        {{"C.LST", Lines({"apple", "banana", "fig", "pear", "plum"})},
         {"LISTS.LOG", "duplicate in file 2 line 2: fig", false},
         {"LISTS.LOG", "records read: 6 (file 1: 3, file 2: 3)", false},
         {"LISTS.LOG", "exit code: 0", false}}}},
      // The variants the texts of Examples 1 and 2 name.
      {"OLD.LST NEW.LST DATES.LST /S /M M /M-MS /F5 /F3 /F4 /F6TM /F1 /TDATES.CAN",
       {"lists-by-date",
        {{"DATES.CAN", "\nLETTER.DOC     12,345  03-15-94  10:42a\n"
                       "     Letter to the printers about the spring catalogue\n=== 1 record ===\n", false}}}},
      {"DISK1.LST DISK2.LST BOTH.LST /M.M /M M /F1 /K /LDUPS.LOG /V1L",
       {"two-disks",
        {{"DUPS.LOG", "duplicate in file 2 line 1: LETTER.BAK", false}}}},
      {"DISK1.LST DISK2.LST BOTH.LST /M.M /M M /F1 /1",
       {"two-disks", {{"BOTH.LST", Lines({"REPORT.TXT      2,048  02-20-94  11:00a"})}}}},
  };
  return runs;
}

// The command lines that stand on lines of their own in the help texts.
std::vector<std::string> CommandLinesOfTheHelp() {
  std::vector<std::string> lines;
  // The whole line must match: exactly four blanks, then "TWYNE ", and the rest is captured as the
  // command line; a line indented any other way is not taken.
  static const std::regex command("^    TWYNE (.*)$");
  // Every file in the help texts folder is searched, in directory order.
  for (const auto& entry : fs::directory_iterator(sourceRoot / "src/help/content/texts")) {
    std::ifstream text(entry.path());
    std::smatch match;
    for (std::string line; std::getline(text, line);) {
      if (std::regex_match(line, match, command)) lines.push_back(match[1]);
    }
  }
  return lines;
}

Names Words(const std::string& line) {
  Names words;
  std::istringstream in(line);
  // Splits on any whitespace, so no quoting survives: each blank-separated piece of the key
  // becomes one argument.
  for (std::string word; in >> word;) words.push_back(word);
  return words;  // "/M M" arrives as two words, as a shell gives it
}

void CopySamples(const std::string& samples, const TempDirectory& dir) {
  for (const auto& entry : fs::directory_iterator(sourceRoot / "examples" / samples)) {
    // Each file is copied by its name alone into the folder; copy_file throws if a file of that
    // name is already there, which a fresh TempDirectory per run rules out.
    fs::copy_file(entry.path(), dir / entry.path().filename().string());
  }
}

TEST(HelpExamples, EveryCommandLineOfTheHelpHasItsRun) {
  const std::vector<std::string> lines = CommandLinesOfTheHelp();
  // At least eight page lines must be found, so an empty or moved texts folder fails here instead
  // of passing with no checks.
  EXPECT_GE(lines.size(), 8u);
  // Only this direction is checked: every page line needs a run, while runs such as the variants
  // need no page line.
  for (const std::string& line : lines) EXPECT_TRUE(ExampleRuns().count(line)) << line;
}

TEST(HelpExamples, RunOnTheSampleFilesAsTheirPagesSay) {
  // Runs go in the map's key order, each in a new folder holding only its own samples, so one
  // run's output cannot feed the next.
  for (const auto& [line, example] : ExampleRuns()) {
    SCOPED_TRACE(line);
    TempDirectory dir;
    CopySamples(example.samples, dir);
    const ProgramRun run = RunTwynelist(Words(line), dir.path, "y\n");
    // An example must end with exit code 0; the program's error text is shown when it does not.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const FileCheck& check : example.checks) {
      const std::string text = ReadFile(dir / check.name);
      if (check.whole) {
        EXPECT_EQ(text, check.text) << check.name;
      } else {
        // A partial check prints the whole file on failure, showing what was written instead.
        EXPECT_NE(text.find(check.text), std::string::npos) << check.name << ":\n" << text;
      }
    }
  }
}

}  // namespace
