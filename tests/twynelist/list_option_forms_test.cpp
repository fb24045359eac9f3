// Every option of the quick guide in its forms: what each does to the
// request, compared whole so that a form that also changes something else
// shows up.

#include <gtest/gtest.h>

#include "list_parse_support.h"

namespace {

using Change = void (*)(ListRequest&);

// Options to add after the two names, and the change a default request must undergo to equal the
// parse.
struct FormCase {
  std::vector<std::string> options;  // after the file names "a" and "b"
  Change expected;                   // applied to a request with defaults
};

// Starts from a default request carrying the two names every check passes, the third name left
// empty and the count at 2, then applies the case's change.
ListRequest Expected(const FormCase& c) {
  ListRequest request;
  request.fileNames = {"a", "b", ""};
  request.fileNameCount = 2;
  c.expected(request);
  return request;
}

void CheckForms(const std::vector<FormCase>& cases) {
  for (const FormCase& c : cases) {
    std::vector<std::string> words{"a", "b"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    ListParse parse = ParseWords(words);
    // A refusal stops this check and shows the refusal text.
    ASSERT_EQ(parse.outcome, ListOutcome::merge) << Bracketed(c.options) << ": " << parse.refusal.text;
    // Parameters are cleared since Expected builds no word list; everything else is compared
    // whole, so a form that also changes another field fails.
    parse.request.parameters.clear();
    EXPECT_TRUE(parse.request == Expected(c)) << Bracketed(c.options);
  }
}

// A bare or + form turns a switch on and - turns it off; the last form given wins, letters may be
// lowercase, and /^C and /I are on by default so their + forms change nothing.
TEST(ListOptionForms, Switches) {
  CheckForms({
      {{}, [](ListRequest&) {}},
      {{"/^C-"}, [](ListRequest& r) { r.abortOnCtrlC = false; }},
      {{"/^c-", "/^C"}, [](ListRequest&) {}},
      {{"/^C+"}, [](ListRequest&) {}},
      {{"/1"}, [](ListRequest& r) { r.file1Compare = true; }},
      {{"/1+", "/1-"}, [](ListRequest&) {}},
      {{"/C"}, [](ListRequest& r) { r.caseInsensitive = true; }},
      {{"/c+"}, [](ListRequest& r) { r.caseInsensitive = true; }},
      {{"/D"}, [](ListRequest& r) { r.descending = true; }},
      {{"/I-"}, [](ListRequest& r) { r.workIndicator = false; }},
      {{"/i-", "/I+"}, [](ListRequest&) {}},
      {{"/K"}, [](ListRequest& r) { r.keepDuplicates = true; }},
      {{"/K", "/K-"}, [](ListRequest&) {}},
      {{"/NS"}, [](ListRequest& r) { r.noSequenceTest = true; }},
      {{"/ns+", "/nS-"}, [](ListRequest&) {}},
      {{"/O"}, [](ListRequest& r) { r.noOverwritePrompt = true; }},
      {{"/Q"}, [](ListRequest& r) { r.quiet = true; }},
      {{"/q", "/O", "/k", "/C", "/D"}, [](ListRequest& r) {
         r.quiet = r.noOverwritePrompt = r.keepDuplicates = r.caseInsensitive = r.descending = true;
       }},
  });
}

TEST(ListOptionForms, BeginOnLine) {
  CheckForms({
      {{"/B16"}, [](ListRequest& r) { r.beginOnLine = {6, 6, true, false, true}; }},
      {{"/B16", "/B23"}, [](ListRequest& r) { r.beginOnLine = {6, 3, true, true, true}; }},
      {{"/B23"}, [](ListRequest& r) { r.beginOnLine = {1, 3, false, true, true}; }},
      {{"/B23", "/B11"}, [](ListRequest& r) { r.beginOnLine = {1, 1, true, true, true}; }},
      {{"/B116N"}, [](ListRequest& r) { r.beginOnLine = {16, 16, true, false, false}; }},
      {{"/b16n", "/B16h"}, [](ListRequest& r) { r.beginOnLine = {6, 6, true, false, true}; }},
      {{"/B2255N"}, [](ListRequest& r) { r.beginOnLine = {1, 255, false, true, true}; }},
  });
}

TEST(ListOptionForms, NoHaltOnError) {
  // /E sets the first flag; /EA, /EB and /EO each set it too, along with one flag of their own,
  // the flags add up across options, and /E- clears them all.
  CheckForms({
      {{"/E"}, [](ListRequest& r) { r.errors.noHalt = true; }},
      {{"/E+"}, [](ListRequest& r) { r.errors.noHalt = true; }},
      {{"/EA"}, [](ListRequest& r) { r.errors = {true, true, false, false}; }},
      {{"/eb+"}, [](ListRequest& r) { r.errors = {true, false, true, false}; }},
      {{"/EA", "/EO"}, [](ListRequest& r) { r.errors = {true, true, false, true}; }},
      {{"/EA", "/EB", "/E-"}, [](ListRequest&) {}},
      {{"/E-", "/EO+"}, [](ListRequest& r) { r.errors = {true, false, false, true}; }},
  });
}

TEST(ListOptionForms, FieldPriority) {
  using K = KeyKind;
  // Options keep their order as key priority. D marks a field descending and may come before DT,
  // TM or RJ; RJ takes a width, here up to 80. /FL clears the list, so /F3 /F1 /FL leaves the
  // default and a field after it starts a new list. Nine fields may be given.
  CheckForms({
      {{"/F3", "/F1"}, [](ListRequest& r) { r.keyFields = {{3}, {1}}; }},
      {{"/F2D", "/F1"}, [](ListRequest& r) { r.keyFields = {{2, true}, {1}}; }},
      {{"/F4DDT", "/F1"}, [](ListRequest& r) { r.keyFields = {{4, true, K::date}, {1}}; }},
      {{"/F1DT"}, [](ListRequest& r) { r.keyFields = {{1, false, K::date}}; }},
      {{"/f6tm"}, [](ListRequest& r) { r.keyFields = {{6, false, K::time}}; }},
      {{"/F6DTM"}, [](ListRequest& r) { r.keyFields = {{6, true, K::time}}; }},
      {{"/F2RJ8"}, [](ListRequest& r) { r.keyFields = {{2, false, K::rightJustified, 8}}; }},
      {{"/f9drj80"}, [](ListRequest& r) { r.keyFields = {{9, true, K::rightJustified, 80}}; }},
      {{"/F5", "/F3RJ2", "/F4RJ2", "/F6TM", "/F1"}, [](ListRequest& r) {
         r.keyFields = {{5}, {3, false, K::rightJustified, 2}, {4, false, K::rightJustified, 2},
                        {6, false, K::time}, {1}};
       }},
      {{"/F3", "/F1", "/FL"}, [](ListRequest&) {}},
      {{"/F1", "/fl", "/F1D"}, [](ListRequest& r) { r.keyFields = {{1, true}}; }},
      {{"/F1", "/F2", "/F3", "/F4", "/F5", "/F6", "/F7", "/F8", "/F9"}, [](ListRequest& r) {
         for (int field = 1; field <= 9; ++field) r.keyFields.push_back({field});
       }},
  });
}

TEST(ListOptionForms, LogFile) {
  // /L alone or with + logs with no name; a name follows directly or after "=", a trailing + is
  // dropped, a later bare /L keeps the name, and /L- returns to the default, name included.
  CheckForms({
      {{"/L"}, [](ListRequest& r) { r.log = {true, ""}; }},
      {{"/L+"}, [](ListRequest& r) { r.log = {true, ""}; }},
      {{"/LDUPS.LOG"}, [](ListRequest& r) { r.log = {true, "DUPS.LOG"}; }},
      {{"/ldups.log+"}, [](ListRequest& r) { r.log = {true, "dups.log"}; }},
      {{"/L=/var/tmp/lists.log"}, [](ListRequest& r) { r.log = {true, "/var/tmp/lists.log"}; }},
      {{"/LX", "/L"}, [](ListRequest& r) { r.log = {true, "X"}; }},
      {{"/LX", "/L-"}, [](ListRequest&) {}},
  });
}

TEST(ListOptionForms, MergeDelimiters) {
  // Each /McM adds c to the delimiters in the order given, so "/M.M" then "/M M" gives ". "; "/M
  // M" as one word or as "/M" and "M" is the same. An S after the closing M sets the third field
  // and a digit the count, in either order; /MD clears everything, count too, yet D between two Ms
  // is a delimiter, and a letter keeps its case.
  CheckForms({
      {{"/M,M"}, [](ListRequest& r) { r.delimiters = {",", false, false, 0}; }},
      {{"/M M"}, [](ListRequest& r) { r.delimiters = {" ", false, false, 0}; }},
      {{"/M", "M"}, [](ListRequest& r) { r.delimiters = {" ", false, false, 0}; }},
      {{"/M.M", "/M", "M"}, [](ListRequest& r) { r.delimiters = {". ", false, false, 0}; }},
      {{"/M", "M", "/M-MS"}, [](ListRequest& r) { r.delimiters = {" -", false, true, 0}; }},
      {{"/M-MS", "/M M"}, [](ListRequest& r) { r.delimiters = {"- ", false, true, 0}; }},
      {{"/M,M1"}, [](ListRequest& r) { r.delimiters = {",", false, false, 1}; }},
      {{"/m", "m3s"}, [](ListRequest& r) { r.delimiters = {" ", false, true, 3}; }},
      {{"/M MS3"}, [](ListRequest& r) { r.delimiters = {" ", false, true, 3}; }},
      {{"/MmM", "/MDM"}, [](ListRequest& r) { r.delimiters = {"mD", false, false, 0}; }},
      {{"/M/M", "/M-M", "/M+M"}, [](ListRequest& r) { r.delimiters = {"/-+", false, false, 0}; }},
      {{"/M,M2", "/MD"}, [](ListRequest&) {}},
      {{"/M,M", "/md", "/M;M4"}, [](ListRequest& r) { r.delimiters = {";", false, false, 4}; }},
      {{"/M1M", "/M2M", "/M3M", "/M4M", "/M5M", "/M6M", "/M7M", "/M8M", "/M9M"},
       [](ListRequest& r) { r.delimiters = {"123456789", false, false, 0}; }},
  });
}

TEST(ListOptionForms, RecordSize) {
  using R = RecordKind;
  // /S alone gives the whileSpace kind, /Sn n lines, /S+c and /S-c the whileMark and untilMark
  // kinds with c as the mark; ^M sets the fourth field with mark 0, while a lone ^ is itself the
  // mark. A B after the size or mark sets the last field, but /S+B takes B as the mark. /S1 puts
  // the size back to the default.
  CheckForms({
      {{"/S"}, [](ListRequest& r) { r.recordSize = {R::whileSpace, 1, 0, false, false}; }},
      {{"/SB"}, [](ListRequest& r) { r.recordSize = {R::whileSpace, 1, 0, false, true}; }},
      {{"/S3"}, [](ListRequest& r) { r.recordSize = {R::lines, 3, 0, false, false}; }},
      {{"/S255B"}, [](ListRequest& r) { r.recordSize = {R::lines, 255, 0, false, true}; }},
      {{"/S+*"}, [](ListRequest& r) { r.recordSize = {R::whileMark, 1, '*', false, false}; }},
      {{"/s-xb"}, [](ListRequest& r) { r.recordSize = {R::untilMark, 1, 'x', false, true}; }},
      {{"/S+B"}, [](ListRequest& r) { r.recordSize = {R::whileMark, 1, 'B', false, false}; }},
      {{"/S-^M"}, [](ListRequest& r) { r.recordSize = {R::untilMark, 1, 0, true, false}; }},
      {{"/S-^MB"}, [](ListRequest& r) { r.recordSize = {R::untilMark, 1, 0, true, true}; }},
      {{"/S-^"}, [](ListRequest& r) { r.recordSize = {R::untilMark, 1, '^', false, false}; }},
      {{"/S2", "/S1", "/S+*"}, [](ListRequest& r) { r.recordSize = {R::whileMark, 1, '*', false, false}; }},
      {{"/S2", "/S1"}, [](ListRequest&) {}},
      {{"/S1", "/S1"}, [](ListRequest&) {}},
  });
}

TEST(ListOptionForms, TrashFile) {
  // /T turns the trash file on; a name follows directly or after "=", +K and +N set the two flags
  // in either order and may come on a later /T, a + followed by neither stays in the name
  // (A+B.TXT) while a trailing one is dropped, and /T- clears everything.
  CheckForms({
      {{"/T"}, [](ListRequest& r) { r.trash = {true, "", false, false}; }},
      {{"/TDATES.CAN"}, [](ListRequest& r) { r.trash = {true, "DATES.CAN", false, false}; }},
      {{"/TDUPNAMES.TXT+K+N"}, [](ListRequest& r) { r.trash = {true, "DUPNAMES.TXT", true, true}; }},
      {{"/tnames+n+k"}, [](ListRequest& r) { r.trash = {true, "names", true, true}; }},
      {{"/T+K"}, [](ListRequest& r) { r.trash = {true, "", true, false}; }},
      {{"/TA+B.TXT+"}, [](ListRequest& r) { r.trash = {true, "A+B.TXT", false, false}; }},
      {{"/T=/tmp/t.can+K", "/T+N"}, [](ListRequest& r) { r.trash = {true, "/tmp/t.can", true, true}; }},
      {{"/TX+K", "/T-"}, [](ListRequest&) {}},
  });
}

TEST(ListOptionForms, Verbose) {
  // /V turns verbose on; 1, L and S each set one more flag, together or over several options, and
  // /V- clears them all.
  CheckForms({
      {{"/V"}, [](ListRequest& r) { r.verbose = {true, false, false, false}; }},
      {{"/V+"}, [](ListRequest& r) { r.verbose = {true, false, false, false}; }},
      {{"/V1"}, [](ListRequest& r) { r.verbose = {true, true, false, false}; }},
      {{"/VL"}, [](ListRequest& r) { r.verbose = {true, false, true, false}; }},
      {{"/v1l+"}, [](ListRequest& r) { r.verbose = {true, true, true, false}; }},
      {{"/VS"}, [](ListRequest& r) { r.verbose = {true, false, false, true}; }},
      {{"/V1", "/VL", "/VS"}, [](ListRequest& r) { r.verbose = {true, true, true, true}; }},
      {{"/V1L", "/V-"}, [](ListRequest&) {}},
  });
}

TEST(ListOptionForms, OptionsStandAnywhereAmongTheFileNames) {
  // Options may come before, between and after the names; the names fill the slots in order and
  // parameters keeps every word as typed.
  const ListParse parse = ParseWords({"/K", "old.lst", "/c", "new.lst", "/D", "out.lst"});
  ASSERT_EQ(parse.outcome, ListOutcome::merge);
  const std::array<std::string, 3> names{"old.lst", "new.lst", "out.lst"};
  EXPECT_EQ(parse.request.fileNames, names);
  EXPECT_EQ(parse.request.fileNameCount, 3);
  EXPECT_TRUE(parse.request.keepDuplicates && parse.request.caseInsensitive && parse.request.descending);
  const std::vector<std::string> taken{"/K", "old.lst", "/c", "new.lst", "/D", "out.lst"};
  EXPECT_EQ(parse.request.parameters, taken);
}

TEST(ListOptionForms, PathsWithSlashesAreFileNames) {
  // Words that begin with a slash but hold a path are taken as file names, even one starting /h
  // like the help switch, so absolute paths need no quoting.
  const ListParse parse = ParseWords({"/home/u/a.lst", "/tmp/x/b.lst"});
  ASSERT_EQ(parse.outcome, ListOutcome::merge);
  EXPECT_EQ(parse.request.fileNames[0], "/home/u/a.lst");
  EXPECT_EQ(parse.request.fileNames[1], "/tmp/x/b.lst");
}

TEST(ListOptionForms, AHelpSwitchAloneAsksForHelp) {
  // Each help form given alone yields the help outcome, not a merge or a refusal.
  for (const char* help : {"/H", "/h", "/?", "?"}) {
    EXPECT_EQ(ParseWords({help}).outcome, ListOutcome::help) << help;
  }
}

TEST(ListOptionForms, ExamplesAndHintsLinesAreAccepted) {
  // Command lines of the examples and hints, in the forms the pages give them; each must parse to
  // a merge.
  const std::vector<std::vector<std::string>> lines{
      {"OLD.LST", "NEW.LST", "DATES.LST", "/S", "/M", "M", "/M-MS", "/F5", "/F3", "/F4", "/F6TM", "/F1"},
      {"OLD.LST", "NEW.LST", "DATES.LST", "/S", "/M M", "/M-MS", "/F5", "/F3RJ2", "/F4RJ2", "/F6TM", "/F1",
       "/TDATES.CAN"},
      {"DISK1.LST", "DISK2.LST", "BOTH.LST", "/M.M", "/M", "M", "/F1", "/K", "/LDUPS.LOG", "/VL"},
      {"DISK1.LST", "DISK2.LST", "ALL.LST", "/M.M", "/M", "M", "/F1", "/TDUPNAMES.TXT+K+N"},
      {"DISK1.LST", "/M.M", "/M", "M", "/F1", "/TTWICE.TXT+K+N"},
      {"CAT1.TXT", "CAT2.TXT", "CATALOG.TXT", "/S-^M", "/B116", "/F2"},
      {"ADDR1.TXT", "ADDR2.TXT", "ALL.TXT", "/S-^M", "/F2"},
      {"A.LST", "B.LST", "C.LST", "/L=/var/log/LISTS.LOG", "/VL"},
  };
  for (const auto& line : lines) {
    const ListParse parse = ParseWords(line);
    EXPECT_EQ(parse.outcome, ListOutcome::merge) << Bracketed(line) << ": " << parse.refusal.text;
  }
}

}  // namespace
