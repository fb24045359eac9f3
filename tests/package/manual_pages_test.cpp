// The manual pages: clean for groff, the usual sections, and every exit code
// that twyne can end with.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "command_output.h"
#include "merge_request.h"
#include "report_error.h"
#include "runtime_error.h"

namespace {

const std::string ManualPages = MANUAL_PAGES;
const char* const Pages[] = {"twyne.1", "twynepro.1", "twynelist.1"};

// A page that cannot be opened reads as an empty string, so its tests fail on content instead of
// throwing.
std::string ReadPage(const std::string& page) {
  std::ifstream in(ManualPages + "/" + page);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The page's sections by name, in the order they stand, each with its source.
std::vector<std::pair<std::string, std::string>> Sections(const std::string& page) {
  std::vector<std::pair<std::string, std::string>> sections;
  std::istringstream lines(ReadPage(page));
  // Matches .SH with a quoted or bare heading: .SH "EXIT STATUS" gives EXIT STATUS and .SH NAME
  // gives NAME.
  static const std::regex heading("^\\.SH \"?([^\"]*)\"?$");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, heading)) {
      sections.emplace_back(m[1].str(), "");
    } else if (!sections.empty()) {
      sections.back().second += line + "\n";
    }
  }
  return sections;
}

// The first section with that heading wins; a page without it gives empty text, which lists no
// codes.
std::string Section(const std::string& page, const std::string& name) {
  for (const auto& [heading, text] : Sections(page))
    if (heading == name) return text;
  return {};
}

// The codes a page lists as ".B code" items.
std::set<int> ListedCodes(const std::string& sectionText) {
  std::set<int> codes;
  // Only a line that is exactly .B followed by digits counts; .BR items or trailing text are
  // skipped.
  static const std::regex item("^\\.B ([0-9]+)$");
  std::istringstream lines(sectionText);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, item)) codes.insert(std::stoi(m[1].str()));
  }
  return codes;
}

// The codes of "Aborting - " reports: those with a message of their own.
std::set<int> AbortCodes() {
  // With one file name and the request's default error code, ErrorReport gives the baseline; each
  // code from 1 to 255 whose report differs from it has a message of its own.
  MergeRequest request;
  request.fileNameCount = 1;
  const std::string bare = ErrorReport(request);
  std::set<int> codes;
  for (int code = 1; code < 256; ++code) {
    request.errorCode = code;
    if (ErrorReport(request) != bare) codes.insert(code);
  }
  return codes;
}

std::set<int> RuntimeErrorCodes() {
  std::set<int> codes;
  // A spread of errno values, 0 included, each paired with the four activities, collects the exit
  // numbers RuntimeErrorNumber maps them to; the set folds pairs that share a number.
  const int errors[] = {0, ENOENT, ENOTDIR, EMFILE, ENFILE, EACCES, EPERM, EROFS, ETXTBSY, EISDIR, EXDEV,
                        ENOSPC, EDQUOT, EFBIG, EIO, ENOMEM, ELOOP, ENAMETOOLONG, EBADF, EINVAL};
  for (int error : errors)
    for (Activity activity : {Activity::Opening, Activity::Reading, Activity::Writing, Activity::Other})
      codes.insert(RuntimeErrorNumber(error, activity));
  return codes;
}

// -ww turns on all warnings and -z discards the formatted output, so any text at all is a warning
// or an error.
TEST(ManualPages, GroffFormatsThemWithoutAWarning) {
  ASSERT_TRUE(CommandInstalled("groff")) << "groff is needed: run scripts/install-deps";
  for (const char* page : Pages) {
    const CommandOutput groff = RunCommand("groff -ww -man -z -Tutf8 " + ShellWord(ManualPages + "/" + page));
    EXPECT_EQ(groff.status, 0) << page;
    EXPECT_EQ(groff.text, "") << page;
  }
}

// Every page must have exactly these ten headings in this order, and its SEE ALSO must point to
// sort and uniq.
TEST(ManualPages, HaveTheUsualSectionsInTheUsualOrder) {
  const std::vector<std::string> usual{"NAME",        "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS",
                                       "FILES",       "ENVIRONMENT", "EXAMPLES", "NOTES",   "SEE ALSO"};
  for (const char* page : Pages) {
    std::vector<std::string> headings;
    for (const auto& section : Sections(page)) headings.push_back(section.first);
    EXPECT_EQ(headings, usual) << page;
    const std::string seeAlso = Section(page, "SEE ALSO");
    for (const char* tool : {".BR sort (1)", ".BR uniq (1)"})
      EXPECT_NE(seeAlso.find(tool), std::string::npos) << page << " names " << tool;
  }
}

// Extra listed codes are allowed; what fails is a code twyne can end with that EXIT STATUS does
// not list as a .B item.
TEST(ManualPages, TwyneListsEveryExitCodeItCanEndWith) {
  const std::set<int> listed = ListedCodes(Section("twyne.1", "EXIT STATUS"));
  EXPECT_TRUE(listed.count(0));
  for (int code : AbortCodes()) EXPECT_TRUE(listed.count(code)) << "Aborting code " << code;
  for (int code : RuntimeErrorCodes()) EXPECT_TRUE(listed.count(code)) << "runtime error " << code;
}

}  // namespace
