// Merges of multi-line records on date, time, right-justified and text keys
// agree with a small reference: the records' values are known when they are
// made, so the reference orders them by value with a stable sort of file 1
// followed by file 2 and strips repeated keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "list_process.h"
#include "record_support.h"

namespace {

using Names = std::vector<std::string>;

// Fields: 1 date, 2 time, 3 a number, 4 a name; notes on "*" lines.
struct Entry {
  // values[0] to values[2] hold fields 1 to 3, so Order indexes them by field - 1; name is field
  // 4.
  std::array<long, 3> values{};  // yyyymmdd, seconds, number
  std::string name;
  std::string text;  // the record's lines, each ended by '\n'
};

// With padded set, 5 becomes "05". The values passed here all stay below 100, well within the
// eight-byte buffer.
std::string Digits(unsigned value, bool padded) {
  char text[8];
  std::snprintf(text, sizeof text, padded ? "%02u" : "%u", value);
  return text;
}

// The separator and each padding are drawn at random, so one date can read "3/05/01" or
// "03.5.2001". The years used, 1980 to 2079, map back unchanged from two digits.
std::string DateText(Random& r, unsigned year, unsigned month, unsigned day) {
  const char separators[] = "-/.";
  const char separator = separators[r.Next(3)];
  const std::string y = r.Next(2) ? std::to_string(year) : Digits(year % 100, true);
  return Digits(month, r.Next(2)) + separator + Digits(day, r.Next(2)) + separator + y;
}

std::string TimeText(Random& r, unsigned hour, unsigned minute, unsigned second, bool withSeconds) {
  std::string text;
  const bool halves = r.Next(2);
  // In the 12-hour form, hour 0 shows as "12" with "a" and hour 13 as "1" with "p".
  const unsigned shown = halves ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
  text = std::to_string(shown) + ":" + Digits(minute, true);
  if (withSeconds) text += ":" + Digits(second, true);
  if (halves) text += hour < 12 ? "a" : "p";
  return text;
}

Entry RandomEntry(Random& r) {
  Entry e;
  // Days stop at 28, so every month and day drawn is a valid date.
  const unsigned year = 1980 + r.Next(100), month = 1 + r.Next(12), day = 1 + r.Next(28);
  const bool withSeconds = r.Next(2);
  // Minutes are 0, 20 or 40 and seconds 0 or 30, so equal times, and so repeated keys, come up
  // often.
  const unsigned hour = r.Next(24), minute = r.Next(3) * 20, second = withSeconds ? r.Next(2) * 30 : 0;
  const unsigned number = r.Next(3) ? r.Next(1000) : r.Next(100000);
  e.values = {long(year) * 10000 + month * 100 + day, long(hour) * 3600 + minute * 60 + second, long(number)};
  e.name = std::string(1, "abc"[r.Next(3)]);
  e.text = DateText(r, year, month, day) + " " + TimeText(r, hour, minute, second, withSeconds) + " " +
           std::to_string(number) + " " + e.name + "\n";
  // Zero to two note lines, each starting with "*", which "/S+*" joins to the record above them.
  for (unsigned i = r.Next(3); i > 0; --i) e.text += "*note " + std::to_string(r.Next(100)) + "\n";
  return e;
}

struct Key {
  int field;  // 1-4
  bool down;
};

// The first key on which the entries differ decides, and a descending key negates that result;
// zero means equal on every key.
int Order(const std::vector<Key>& keys, const Entry& a, const Entry& b) {
  for (const Key& k : keys) {
    int order = k.field == 4 ? a.name.compare(b.name)
                             : (a.values[k.field - 1] > b.values[k.field - 1]) -
                                   (a.values[k.field - 1] < b.values[k.field - 1]);
    if (order != 0) return k.down ? -order : order;
  }
  return 0;
}

std::vector<Entry> SortedList(Random& r, const std::vector<Key>& keys) {
  std::vector<Entry> list;
  // Each list has 1 to 25 entries, sorted so that it is already in sequence under the keys.
  for (unsigned i = 1 + r.Next(25); i > 0; --i) list.push_back(RandomEntry(r));
  std::stable_sort(list.begin(), list.end(), [&](auto& a, auto& b) { return Order(keys, a, b) < 0; });
  return list;
}

std::string TextOf(const std::vector<Entry>& list) {
  std::string text;
  for (const Entry& e : list) text += e.text;
  return text;
}

std::string Reference(std::vector<Entry> one, const std::vector<Entry>& two, const std::vector<Key>& keys, bool keep) {
  one.insert(one.end(), two.begin(), two.end());
  // A stable sort of file 1 followed by file 2 leaves file 1's records first among equal keys.
  std::stable_sort(one.begin(), one.end(), [&](auto& a, auto& b) { return Order(keys, a, b) < 0; });
  std::string text;
  const Entry* last = nullptr;
  for (const Entry& e : one) {
    if (keep || last == nullptr || Order(keys, *last, e) != 0) text += e.text;
    // last marks the first entry of the current run of equal keys, so without keep only that entry
    // is written.
    if (last == nullptr || Order(keys, *last, e) != 0) last = &e;
  }
  return text;
}

TEST(ReferenceMerge, DatesTimesRightJustifiedAndRecordsAgreeWithTheReference) {
  const char* kinds[] = {"DT", "TM", "RJ6", ""};
  Random r{1994};
  TempDirectory dir;
  for (int round = 0; round < 40; ++round) {
    std::vector<Key> keys;
    Names options{"one", "two", "out", "/O", "/Q", "/S+*"};
    for (int field : {1, 2, 3, 4}) {
      // Field 4 is never skipped while no key has been chosen, so every round has at least one
      // key.
      if (r.Next(2) == 0 && !(field == 4 && keys.empty())) continue;
      keys.push_back({field, r.Next(3) == 0});
    }
    // The shuffle sets the key priority independently of the field numbers.
    std::shuffle(keys.begin(), keys.end(), std::default_random_engine(r.Next(1000)));
    for (const Key& k : keys) {
      // For example, field 2 descending gives "/F2DTM", and field 4 rising gives plain "/F4".
      options.push_back("/F" + std::to_string(k.field) + (k.down ? "D" : "") + kinds[k.field - 1]);
    }
    const bool keep = r.Next(2);
    if (keep) options.push_back("/K");
    const std::vector<Entry> one = SortedList(r, keys), two = SortedList(r, keys);
    WriteFile(dir / "one", TextOf(one));
    WriteFile(dir / "two", TextOf(two));
    const ProgramRun run = RunTwynelist(options, dir.path);
    std::string line;
    for (const std::string& o : options) line += o + " ";
    ASSERT_EQ(run.exitCode, 0) << line << run.err;
    EXPECT_EQ(ReadFile(dir / "out"), Reference(one, two, keys, keep)) << line;
  }
}

}  // namespace
