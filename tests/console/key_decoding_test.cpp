#include <gtest/gtest.h>

#include "console/key_decoding.h"

namespace {
struct NameCase {
  const char* name;
  int key;  // -1: no key
};

const NameCase CursesNames[] = {
    {"KEY_UP", 200},   {"KEY_DOWN", 208},   {"KEY_LEFT", 203},   {"KEY_RIGHT", 205},     {"KEY_HOME", 199},
    {"KEY_END", 207},  {"KEY_PPAGE", 201},  {"KEY_NPAGE", 209},  {"KEY_IC", 210},        {"KEY_DC", 211},
    {"KEY_BTAB", 143}, {"KEY_BACKSPACE", 8}, {"KEY_ENTER", 13},  {"kLFT5", 243},         {"kRIT5", 244},
    {"KEY_F(1)", 187}, {"KEY_F(10)", 196},  {"KEY_F(11)", 139},  {"KEY_F(12)", 140},     {"KEY_F(13)", 212},
    {"KEY_F(25)", 222}, {"KEY_F(58)", 241}, {"KEY_F(23)", -1},   {"KEY_F(", -1},         {"KEY_F(1x)", -1},
    {"KEY_A1", 199},   {"KEY_C3", 209},     {"KEY_SLEFT", 203},  {"kHOM5", 247},         {"kPRV5", 138},
    {"KEY_B2", -1},    {"KEY_MOUSE", -1},   {"kUP5", -1},
};

TEST(KeyDecoding, CursesKeyNames) {
  for (const NameCase& c : CursesNames) {
    const auto key = KeyOfCursesName(c.name);
    EXPECT_EQ(key ? *key : -1, c.key) << c.name;
  }
}

TEST(KeyDecoding, ScanCodesFollowThePcRules) {
  const std::pair<int, int> cases[] = {{15, 143}, {25, 153}, {26, -1}, {45, 173}, {59, 187}, {72, 200},
                                       {74, -1},  {75, 203}, {76, -1}, {127, 255}, {128, 134}, {140, 146},
                                       {141, -1}, {0, -1}};
  for (auto [scan, key] : cases) {
    const auto k = KeyOfScan(scan);
    EXPECT_EQ(k ? *k : -1, key) << "scan " << scan;
  }
}

TEST(KeyDecoding, TypedCharactersAndAlt) {
  EXPECT_EQ(KeyOfCharacter(U'a'), 'a');
  EXPECT_EQ(KeyOfCharacter(3), 3) << "Ctrl-C is a character";
  EXPECT_EQ(KeyOfCharacter(127), Key::Backspace);
  EXPECT_EQ(KeyOfCharacter(U'\u00E9'), 130);
  EXPECT_EQ(KeyOfCharacter(U'\u20AC'), Key::None) << "no code-page-437 form";
  EXPECT_EQ(AltKeyOf(U'x'), std::optional<KeyCode>(Key::AltX));
  EXPECT_EQ(AltKeyOf(U'X'), std::optional<KeyCode>(Key::AltX));
  EXPECT_EQ(AltKeyOf(U'1'), std::optional<KeyCode>(248));
  EXPECT_EQ(AltKeyOf(U'['), std::nullopt);
}

struct BytesCase {
  const char* bytes;
  bool moreMayCome;
  DecodedKey::Outcome outcome;
  int key;
  std::size_t length;
};

const BytesCase ByteCases[] = {
    {"a", true, DecodedKey::Complete, 'a', 1},
    {"\r", true, DecodedKey::Complete, 13, 1},
    {"\x7f", true, DecodedKey::Complete, 8, 1},
    {"\x1b", true, DecodedKey::NeedMore, 0, 0},
    {"\x1b", false, DecodedKey::Complete, 27, 1},
    {"\x1b\x1b", true, DecodedKey::Complete, 27, 1},
    {"\x1bx", true, DecodedKey::Complete, 173, 2},
    {"\x1b;", true, DecodedKey::Skipped, 0, 2},
    {"\x1b[A", true, DecodedKey::Complete, 200, 3},
    {"\x1bOA", true, DecodedKey::Complete, 200, 3},
    {"\x1b[1;5D", true, DecodedKey::Complete, 243, 6},
    {"\x1b[1;5C", true, DecodedKey::Complete, 244, 6},
    {"\x1b[1~x", true, DecodedKey::Complete, 199, 4},
    {"\x1b[4~", true, DecodedKey::Complete, 207, 4},
    {"\x1bOH", true, DecodedKey::Complete, 199, 3},
    {"\x1bOF", true, DecodedKey::Complete, 207, 3},
    {"\x1b[[A", true, DecodedKey::Complete, 187, 4},
    {"\x1b[[", true, DecodedKey::NeedMore, 0, 0},
    {"\x1b[2~", true, DecodedKey::Complete, 210, 4},
    {"\x1b[3~", true, DecodedKey::Complete, 211, 4},
    {"\x1b[21~", true, DecodedKey::Complete, 196, 5},
    {"\x1b[Z", true, DecodedKey::Complete, 143, 3},
    {"\x1b[1", true, DecodedKey::NeedMore, 0, 0},
    {"\x1b[1", false, DecodedKey::Skipped, 0, 3},
    {"\x1b[99;9X", true, DecodedKey::Skipped, 0, 7},
    {"\xc3\xa9", true, DecodedKey::Complete, 130, 2},
    {"\xe2\x95\x94", true, DecodedKey::Complete, 201, 3},
    {"\xe2\x82\xac", true, DecodedKey::Complete, 0, 3},
    {"\xe2\x95", true, DecodedKey::NeedMore, 0, 0},
    {"\xe2\x95", false, DecodedKey::Complete, 0, 2},
    {"\xff", true, DecodedKey::Complete, 0, 1},
};

TEST(KeyDecoding, RawBytes) {
  for (const BytesCase& c : ByteCases) {
    const DecodedKey d = DecodeKeyBytes(c.bytes, c.moreMayCome);
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)) + (c.moreMayCome ? " more may come" : " at the end"));
    EXPECT_EQ(d.outcome, c.outcome);
    if (d.outcome == DecodedKey::Complete) {
      EXPECT_EQ(d.key, c.key);
    }
    EXPECT_EQ(d.length, c.length);
  }
}

TEST(KeyDecoding, EveryKnownSequenceDecodesToItsKey) {
  for (const KeySequence& s : KnownKeySequences()) {
    const DecodedKey d = DecodeKeyBytes(s.bytes, true);
    EXPECT_EQ(d.outcome, DecodedKey::Complete) << testing::PrintToString(std::string(s.bytes));
    EXPECT_EQ(d.key, s.key);
  }
}
}  // namespace
