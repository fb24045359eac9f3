// Records as Record Size cuts them, key fields as Field Priority and Merge
// Delimiters find them, the faulty records they tell apart, and the order
// of two keys.

#include <gtest/gtest.h>

#include "date_time_keys.h"
#include "key_compare.h"
#include "key_fields.h"
#include "record_reader.h"
#include "record_support.h"

namespace {

using Words = std::vector<std::string>;

// One row of the record-cutting table: the option words are parsed after "one two" by RequestWith,
// the list is the whole input text, and the expected records are what RecordsOf returns.
struct RecordCase {
  const char* what;
  Words options;
  std::string list;
  Words records;  // each record's lines joined by '\n'
};

// Under "/S-^M" the empty line that ends a record stays in it, so "a\nb\n\nc\n\n\nd" cuts into
// "a\nb\n" and "c\n". The third empty line then stands alone as the record "". The last record,
// "d", is kept though no empty line ends it.
const RecordCase recordCases[] = {
    {"one line each by default", {}, "a\nb\n\nc", {"a", "b", "", "c"}},
    {"fixed two lines", {"/S2"}, "a\n1\nb\n2\nc\n", {"a\n1", "b\n2", "c"}},
    {"fixed lines, blank ones stripped", {"/S3B"}, "a\n \n1\nb\n2\n\n", {"a\n1", "b\n2"}},
    {"going on while a space leads", {"/S"}, "a\n x\n y\nb\nc\n z\n", {"a\n x\n y", "b", "c\n z"}},
    {"going on while a mark leads", {"/S+*"}, "a\n*x\nb\n*y\n*z\n", {"a\n*x", "b\n*y\n*z"}},
    {"ending with a marked line", {"/S-."}, "a\nb\n.\nc\n.\nd\n", {"a\nb\n.", "c\n.", "d"}},
    {"ending with an empty line", {"/S-^M"}, "a\nb\n\nc\n\n\nd", {"a\nb\n", "c\n", "", "d"}},
    {"a line of blanks ends nothing", {"/S-^M"}, "a\n  \nb\n\n", {"a\n  \nb\n"}},
    {"blank lines inside stripped, the ending one kept", {"/S-^MB"}, "a\n  \nb\n\nc\n", {"a\nb\n", "c"}},
    {"blank lines going on are stripped", {"/SB"}, "a\n   \n x\nb\n", {"a\n x", "b"}},
};

// SCOPED_TRACE names the failing row by its what text, since every row runs inside this one test.
TEST(Records, AreCutAsTheRecordSizeSays) {
  for (const RecordCase& c : recordCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RecordsOf(c.list, RequestWith(c.options)), c.records);
  }
}

TEST(Records, OfOneLineHoldOnlyThatLineWhateverTheyHeldBefore) {
  Record record = RecordOf("long first\nsecond\nthird", 2, 7);
  // A stale error and the unended flag are set by hand, so the test shows that SetOneLineRecord
  // clears them.
  record.error = RecordError::sequence;
  record.unended = true;
  // As in RecordOf, copySlack zero bytes follow the text in memory, while the view passed on
  // covers only "xy".
  const std::string line = "xy" + std::string(copySlack, '\0');
  SetOneLineRecord(record, std::string_view(line).substr(0, 2));
  EXPECT_EQ(RecordText(record), "xy");
  ASSERT_EQ(RecordLineCount(record), 1u);
  EXPECT_EQ(RecordLine(record, 0), "xy");
  EXPECT_EQ(record.error, RecordError::none);
  EXPECT_FALSE(record.unended);
  // The compared line is reset to the first line, which is the only one left.
  EXPECT_EQ(record.comparedLine, 0u);
}

// One row of the key-field table. The keys are the expected texts of the key fields in priority
// order; when error is not none, only the error is checked.
struct FieldCase {
  const char* what;
  Words options;
  std::string record;
  Words keys;  // in priority order
  RecordError error = RecordError::none;
};

// "/F2" then "/F1" on "  LETTER.DOC   12,345" gives "12,345" and then "LETTER.DOC": the leading
// spaces are skipped and the run of three spaces counts as one separator. Under "/M,M2" only a
// doubled comma separates, so "a,,b,c,,d" has "b,c" as field 2. The two 255 rows show that the
// length limit falls on key fields and not on a whole-line key.
const FieldCase fieldCases[] = {
    {"runs of spaces, leading ones ignored", {"/F2", "/F1"}, "  LETTER.DOC   12,345", {"12,345", "LETTER.DOC"}},
    {"a delimiter of choice", {"/M,M", "/F3"}, "a,b,,c", {"c"}},
    {"a fixed count makes empty fields", {"/M,M1", "/F2", "/F3"}, "a,,c", {"", "c"}},
    {"two in a row as one separator", {"/M,M2", "/F2"}, "a,,b,c,,d", {"b,c"}},
    {"several delimiters", {"/M.M", "/M M", "/F1", "/F3"}, "LETTER.DOC 12", {"LETTER", "12"}},
    {"S: the dash counts after the first space", {"/M M", "/M-MS", "/F1", "/F2", "/F4"},
     "TAX-94.WK1 8,201 01-02-94", {"TAX-94.WK1", "8,201", "02"}},
    {"a letter as delimiter", {"/MmM", "/F2"}, "xmymz", {"y"}},
    {"a lone delimiter under a count of two is text", {"/M,M2", "/F2"}, "a,b,,c", {"c"}},
    {"S under a fixed count", {"/M M1", "/M-MS", "/F1", "/F3"}, "TAX-94 01-02", {"TAX-94", "02"}},
    {"fields run on into the next line", {"/S", "/F3"}, "a b\n c d", {"c"}},
    {"the whole line", {"/FL"}, "x y", {}},
    {"empty record", {"/F1"}, "", {}, RecordError::empty},
    {"blank record", {"/F1"}, "   ", {}, RecordError::blank},
    {"blank record whatever the delimiters", {"/M.M", "/F1"}, "  ", {}, RecordError::blank},
    {"empty multi-line record", {"/S2"}, "\n", {}, RecordError::empty},
    {"only delimiters: no field 1", {"/M.M", "/F1"}, "...", {}, RecordError::key},
    {"the key field missing", {"/F3"}, "a b", {}, RecordError::key},
    {"a field before the key missing", {"/F3"}, "a", {}, RecordError::field},
    {"a date that is none", {"/F1DT"}, "13-01-94", {}, RecordError::date},
    {"a time that is none", {"/F1TM"}, "25:00", {}, RecordError::time},
    {"a key past 255", {"/F1"}, std::string(256, 'x'), {}, RecordError::length},
    {"a whole line past 255 is no error", {}, std::string(300, 'x'), {}},
    {"padding past 255", {"/F1", "/F2RJ80"}, std::string(200, 'x') + " 1", {}, RecordError::padding},
};

TEST(KeyFields, AreFoundAndFaultyRecordsToldApart) {
  for (const FieldCase& c : fieldCases) {
    SCOPED_TRACE(c.what);
    const KeyRules rules = RulesWith(c.options);
    Record record = RecordOf(c.record);
    FindKeys(rules, record);
    EXPECT_EQ(ErrorInfo(record.error).name, ErrorInfo(c.error).name);
    // A faulty record's keys are not read; matching error names is the whole check for that row.
    if (c.error != RecordError::none) continue;
    // The rules must hold exactly as many key fields as the row lists, so record.keys[i] is
    // compared only where an expected text exists; "/FL" must therefore give a count of zero.
    ASSERT_EQ(rules.fieldCount, static_cast<int>(c.keys.size()));
    for (int i = 0; i < rules.fieldCount; ++i) EXPECT_EQ(KeyFieldText(record, record.keys[i]), c.keys[i]);
  }
}

// Fields split at runs of delimiters the plain way, for texts short and long
// (found sixteen bytes at a time up to 64 bytes, byte by byte beyond).
std::vector<std::string> PlainFields(const std::string& text, const std::string& delimiters) {
  // PlainFields is the slow model the engine is checked against.
  std::vector<std::string> fields;
  std::string field;
  // The '\n' added at the end flushes the last field. A '\n' ends a field just as a delimiter
  // does, and an empty field is never pushed, so a run of delimiters is one separator: "a  b" with
  // " " gives {"a", "b"}.
  for (const char c : text + '\n') {
    if (c != '\n' && delimiters.find(c) == std::string::npos) {
      field += c;
    } else if (!field.empty()) {
      fields.push_back(field);
      field.clear();
    }
  }
  return fields;
}

TEST(KeyFields, SplitAtRunsOfDelimitersInTextsOfEveryLength) {
  // Each set pairs the option words with the delimiter bytes PlainFields should split on; no
  // options means the space alone.
  const std::pair<Words, std::string> delimiterSets[] = {
      {{}, " "}, {{"/M,M", "/M;M"}, ",;"}, {{"/M M", "/M,M", "/M;M", "/M.M"}, " ,;."}};
  Random random{7};
  for (const auto& [delimiterOptions, delimiters] : delimiterSets) {
    Words options = delimiterOptions;
    // "/F3" is the first key and "/F1D" the second, so keys[0] must be field 3 and keys[1] field
    // 1.
    options.insert(options.end(), {"/F3", "/F1D"});
    const KeyRules rules = RulesWith(options);
    const auto next = [&random](unsigned below) { return random.Next(below); };
    // Bytes at random, and three fields of up to 30 letters with runs of
    // delimiters around them, so that a key often ends where the text does.
    for (int trial = 0; trial < 3000; ++trial) {
      std::string text;
      // Even trials get trial % 90 bytes drawn from "ab ,;.\n". On odd trials n starts at zero, so
      // this loop does nothing and the three-field loop below runs instead.
      for (int n = trial % 2 ? 0 : trial % 90; n > 0; --n) text += "ab ,;.\n"[next(7)];
      for (int field = 0; trial % 2 && field < 3; ++field) {
        for (unsigned n = next(3); n > 0; --n) text += " ,;.\n"[next(5)];
        // Each field is 1 to 30 copies of one letter, after zero to two delimiter or newline
        // bytes.
        text += std::string(1 + next(30), "ab"[next(2)]);
      }
      SCOPED_TRACE(testing::PrintToString(text) + " split at " + testing::PrintToString(delimiters));
      Record record = RecordOf(text);
      FindKeys(rules, record);
      const std::vector<std::string> fields = PlainFields(text, delimiters);
      // A text of only spaces and newlines, the empty text included, must be refused as empty or
      // blank under every delimiter set.
      if (text.find_first_not_of(" \n") == std::string::npos) {
        EXPECT_TRUE(IsEmptyOrBlank(record.error));
        continue;
      }
      // With field 3 as the key, finding exactly two fields means the key field is missing. Zero
      // or one field means a field before the key is missing.
      if (fields.size() < 3) {
        EXPECT_EQ(record.error, fields.size() == 2 ? RecordError::key : RecordError::field);
        continue;
      }
      // ASSERT ends the whole test on failure, so keys are never read from a record the engine
      // refused.
      ASSERT_EQ(record.error, RecordError::none);
      EXPECT_EQ(KeyFieldText(record, record.keys[0]), fields[2]);
      EXPECT_EQ(KeyFieldText(record, record.keys[1]), fields[0]);
    }
  }
}

// A value left empty means the text must be refused.
struct ValueCase {
  const char* text;
  std::optional<int64_t> value;
};

// Dates are month, day, year, and their value is yyyymmdd. Two-digit years 80 to 99 fall in the
// 1900s and 00 to 79 in the 2000s, as "1-1-80" and "12-31-79" show. "2-29-1900" is refused because
// 1900 is no leap year, and so is the three-digit year in "1-1-994".
const ValueCase dateCases[] = {
    {"3-15-94", 19940315},   {"03/15/1994", 19940315}, {"1.2.00", 20000102}, {"12-31-79", 20791231},
    {"1-1-80", 19800101},    {"2-29-96", 19960229},    {"2-29-95", {}},      {"2-29-1900", {}},
    {"13-1-94", {}},         {"1-32-94", {}},          {"1-0-94", {}},       {"1-1-994", {}},
    {"1-1", {}},             {"1-1-94x", {}},          {"a-1-94", {}},       {"", {}},
};

// Times are seconds after midnight. With "a" or "p", 12 stands for hour 0 or noon, so "12:00a" is
// 0 and "12:30p" is 45000. Hours 13 and 0 are refused with a suffix, minutes need two digits
// ("9:5"), and "24:00" is refused.
const ValueCase timeCases[] = {
    {"21:05", 21 * 3600 + 5 * 60}, {"9:05:30", 9 * 3600 + 5 * 60 + 30}, {"9:05p", 21 * 3600 + 5 * 60},
    {"10:42a", 10 * 3600 + 42 * 60}, {"12:00a", 0}, {"12:30p", 12 * 3600 + 30 * 60}, {"9:05PM", 21 * 3600 + 300},
    {"0:00", 0},  {"24:00", {}}, {"13:00p", {}}, {"0:10a", {}}, {"9:5", {}}, {"9:60", {}}, {"9:05x", {}},
    {"9", {}},    {"", {}},
};

TEST(DateTimeKeys, ReadDatesAndTimesByValue) {
  // These loops have no SCOPED_TRACE, so the streamed text names a failing case.
  for (const ValueCase& c : dateCases) EXPECT_EQ(ReadDate(c.text), c.value) << c.text;
  for (const ValueCase& c : timeCases) EXPECT_EQ(ReadTime(c.text), c.value) << c.text;
}

// One row of the order table: the option words, two one-record texts and the expected sign.
struct OrderCase {
  Words options;
  std::string a;
  std::string b;
  int order;  // -1: a first, 0: equal keys, 1: b first
};

// Compare "/F1RJ8" with "/F1": right justification puts "8,201" before "12,345", while plain text
// puts it after because '8' sorts above '1'. With "/F2D" then "/F1", "/D" flips the descending
// field back to rising order.
const OrderCase orderCases[] = {
    {{}, "Apple", "apple", -1},
    {{"/C"}, "Apple", "apple", 0},
    {{"/D"}, "a", "b", 1},
    {{}, "a", "ab", -1},
    {{"/F2"}, "x 1", "y 1", 0},
    {{"/F2", "/F1"}, "y 1", "x 2", -1},
    {{"/F2D", "/F1"}, "a 1", "b 2", 1},
    {{"/F2D", "/F1", "/D"}, "a 1", "b 2", -1},
    {{"/F1DT"}, "12-31-99", "1-1-00", -1},
    {{"/F1DT"}, "03-15-94", "3/15/1994", 0},
    {{"/F1TM"}, "9:05p", "10:42", 1},
    {{"/F1TM"}, "12:00a", "0:00", 0},
    {{"/F1RJ8"}, "8,201", "12,345", -1},
    {{"/F1"}, "8,201", "12,345", 1},
    {{"/F1RJ2"}, "9", "10", -1},
    {{"/F1RJ2", "/C"}, "a", "B", -1},
    {{"/C", "/F1"}, "ab x", "AB y", 0},
};

TEST(KeyCompare, OrdersRecordsByTheirKeys) {
  for (const OrderCase& c : orderCases) {
    SCOPED_TRACE(c.a + " vs " + c.b);
    const KeyRules rules = RulesWith(c.options);
    Record a = RecordOf(c.a), b = RecordOf(c.b);
    FindKeys(rules, a);
    FindKeys(rules, b);
    const int order = CompareRecordKeys(rules, a, b);
    // Only the sign of CompareRecordKeys is tested, by folding it to -1, 0 or 1.
    EXPECT_EQ((order > 0) - (order < 0), c.order);
    // Swapping the records must flip the sign, and equal keys must stay equal.
    const int back = CompareRecordKeys(rules, b, a);
    EXPECT_EQ((back > 0) - (back < 0), -c.order);
  }
}

}  // namespace
