/*
 * Checks how terminal input becomes PC key codes: capability names, function key numbers, scan
 * codes, typed characters, Alt, and raw bytes read by DecodeKeyBytes and DecodePastedKey. A decode
 * reports one of four things. Complete carries a key and a length. NeedMore has length 0, when the
 * bytes could still grow into a longer sequence. Skipped carries the length to drop. The fourth is
 * a bracketed paste starting or ending. Single-byte locales and the terminal's own key strings are
 * covered too.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "console/key_decoding.h"
#include "console/locale_characters.h"

namespace {
// Returns -1 when the name is not in the capability table, which is how kB2, kmous and kUP5 show
// they have no key.
int KeyOfCapability(std::string_view name) {
  for (const KeyCapability& k : KeyCapabilities())
    if (k.name == name) return k.key;
  return -1;
}

TEST(KeyDecoding, KeysOfTerminalDescriptions) {
  // Some names share a key: ka1 gives the same 199 as khome, and kc3 the same 209 as knp.
  const std::pair<const char*, int> named[] = {
      {"kcuu1", 200}, {"kcud1", 208}, {"kcub1", 203}, {"kcuf1", 205}, {"khome", 199}, {"kend", 207},
      {"kpp", 201},   {"knp", 209},   {"kich1", 210}, {"kdch1", 211}, {"kcbt", 143},  {"kent", 13},
      {"kLFT5", 243}, {"kRIT5", 244}, {"ka1", 199},   {"kc3", 209},   {"kLFT", 203},  {"kHOM5", 247},
      {"kPRV5", 138}, {"kB2", -1},    {"kmous", -1},  {"kUP5", -1},
  };
  for (auto [name, key] : named) EXPECT_EQ(KeyOfCapability(name), key) << name;
  // Numbers without a key, such as 0, 23 and 61, come back as an empty optional and are shown as
  // -1.
  const std::pair<int, int> functionKeys[] = {{1, 187},  {10, 196}, {11, 139}, {12, 140}, {13, 212},
                                              {25, 222}, {58, 241}, {23, -1},  {61, -1},  {0, -1}};
  for (auto [number, key] : functionKeys) {
    const auto k = FunctionKey(number);
    EXPECT_EQ(k ? *k : -1, key) << "kf" << number;
  }
}

TEST(KeyDecoding, ScanCodesFollowThePcRules) {
  // For scan codes up to 127 the expected key is the scan code plus 128, as 15 gives 143. From 128
  // to 140 it is the scan code plus 6. Codes 26, 74, 76, 141 and 0 have no key.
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
  // A typed character is read through code page 437, so é becomes byte 130.
  EXPECT_EQ(KeyOfCharacter(U'\u00E9'), 130);
  EXPECT_EQ(KeyOfCharacter(U'\u20AC'), Key::None) << "no code-page-437 form";
  EXPECT_EQ(AltKeyOf(U'x'), std::optional<KeyCode>(Key::AltX));
  // Upper and lower case give the same Alt key.
  EXPECT_EQ(AltKeyOf(U'X'), std::optional<KeyCode>(Key::AltX));
  EXPECT_EQ(AltKeyOf(U'1'), std::optional<KeyCode>(248));
  EXPECT_EQ(AltKeyOf(U'['), std::nullopt);
}

// xterm without its ESC-prefix modes sends Alt-x as 'x' + 128: ø in UTF-8,
// the byte F8 in Latin-1.
TEST(KeyDecoding, MetaCharactersStandForAltKeys) {
  // Each expected key is the Alt key of the character 128 below. F8 is x; E9 is i, giving 151; B1
  // is 1, giving 248 as AltKeyOf('1') does. DB is '[', which has no Alt key. Characters below 128
  // or above FF are not meta characters.
  const std::pair<char32_t, int> cases[] = {
      {U'\u00F8', Key::AltX}, {U'\u00D8', Key::AltX}, {U'\u00E9', 151}, {U'\u00B1', 248},
      {U'\u00DB', -1},        {U'x', -1},              {U'\u20AC', -1},  {U'\u00F8' + 0x100, -1},
  };
  for (auto [typed, key] : cases) {
    const auto k = AltKeyOfMetaCharacter(typed);
    EXPECT_EQ(k ? *k : -1, key) << "U+" << std::hex << static_cast<int>(typed);
  }
}

struct BytesCase {
  const char* bytes;
  bool moreMayCome;
  DecodedKey::Outcome outcome;
  int key;
  std::size_t length;
};

// A lone escape waits while more may come and is Escape at the end. A second escape ends the first
// at once. ESC followed by a character with an Alt key gives that Alt key; otherwise both bytes
// are skipped. Trailing bytes, such as the x after \x1b[1~, are left for the next call.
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
    // Reports the program does not know are skipped whole: focus, X10 and
    // SGR mouse reports.
    {"\x1b[Ix", true, DecodedKey::Skipped, 0, 3},
    {"\x1b[O", true, DecodedKey::Skipped, 0, 3},
    {"\x1b[M !!x", true, DecodedKey::Skipped, 0, 6},
    {"\x1b[M !", true, DecodedKey::NeedMore, 0, 0},
    {"\x1b[M !", false, DecodedKey::Skipped, 0, 5},
    {"\x1b[<0;12;5M", true, DecodedKey::Skipped, 0, 10},
    {"\x1b[200~ab", true, DecodedKey::PasteStarts, 0, 6},
    {"\x1b[200", true, DecodedKey::NeedMore, 0, 0},
    {"\x1b[201~", true, DecodedKey::Skipped, 0, 6},
    // The number pad in application mode types what its keys show.
    {"\x1bOo", true, DecodedKey::Complete, '/', 3},
    {"\x1bOj", true, DecodedKey::Complete, '*', 3},
    {"\x1bOm", true, DecodedKey::Complete, '-', 3},
    {"\x1bOk", true, DecodedKey::Complete, '+', 3},
    {"\x1bOn", true, DecodedKey::Complete, '.', 3},
    {"\x1bOp", true, DecodedKey::Complete, '0', 3},
    {"\x1bOr", true, DecodedKey::Complete, '2', 3},
    {"\x1bOt", true, DecodedKey::Complete, '4', 3},
    {"\x1bOu", true, DecodedKey::Complete, '5', 3},
    {"\x1bOv", true, DecodedKey::Complete, '6', 3},
    {"\x1bOx", true, DecodedKey::Complete, '8', 3},
    {"\x1bOM", true, DecodedKey::Complete, 13, 3},
    // Keys that mean nothing here are keys all the same, refused with a
    // beep: the centre of the pad without NumLock, Shift-F5, Shift-Up.
    {"\x1b[E", true, DecodedKey::Complete, 0, 3},
    {"\x1bOE", true, DecodedKey::Complete, 0, 3},
    {"\x1b[15;2~", true, DecodedKey::Complete, 0, 7},
    {"\x1b[1;2A", true, DecodedKey::Complete, 0, 6},
    // A sequence too long for a key is skipped whole, whatever its length.
    {"\x1b[9999999999999;99999999~x", true, DecodedKey::Skipped, 0, 25},
    {"\x1b[9999999999999;9999999", true, DecodedKey::NeedMore, 0, 0},
};

// UTF-8 is read whole and mapped through code page 437, giving key 0 for a character it lacks. The
// long numeric sequence is 25 bytes: ESC, '[', thirteen nines, ';', eight nines and '~'. An X10
// mouse report is ESC [ M and three more bytes, six in all.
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

// The terminal's own key strings are known besides the common ones, and the
// longest match wins.
TEST(KeyDecoding, TheTerminalsOwnKeyStrings) {
  // The second string extends the common Ctrl-Left sequence by one byte. So that sequence must
  // wait while more may come, and at the end it falls back to Ctrl-Left.
  const KeySequence terminalKeys[] = {{"\x1b[99~", Key::F5}, {"\x1b[1;5Dz", Key::F6}};
  const DecodedKey own = DecodeKeyBytes("\x1b[99~", true, terminalKeys);
  EXPECT_EQ(own.outcome, DecodedKey::Complete);
  EXPECT_EQ(own.key, Key::F5);
  const DecodedKey unknown = DecodeKeyBytes("\x1b[99~", true);
  EXPECT_EQ(unknown.key, Key::None) << "a key that means nothing without it";
  EXPECT_EQ(unknown.length, 5u);
  EXPECT_EQ(DecodeKeyBytes("\x1b[1;5D", true, terminalKeys).outcome, DecodedKey::NeedMore);
  EXPECT_EQ(DecodeKeyBytes("\x1b[1;5D", false, terminalKeys).key, Key::CtrlLeft);
}

struct PasteCase {
  const char* bytes;
  DecodedKey::Outcome outcome;
  int key;
  std::size_t length;
};

// Inside a paste only printable text and tab come through as keys, and line ends are skipped.
// Escape, Ctrl-C and DEL each give key 0 for one byte instead of acting. Only the paste's end
// sequence is read as a sequence.
const PasteCase PasteCases[] = {
    {"a", DecodedKey::Complete, 'a', 1},
    {"\t", DecodedKey::Complete, 9, 1},
    {"\r", DecodedKey::Skipped, 0, 1},
    {"\n", DecodedKey::Skipped, 0, 1},
    {"\x1b", DecodedKey::NeedMore, 0, 0},
    {"\x1b[201", DecodedKey::NeedMore, 0, 0},
    {"\x1b[201~a", DecodedKey::PasteEnds, 0, 6},
    {"\x1bx", DecodedKey::Complete, 0, 1},
    {"\x03", DecodedKey::Complete, 0, 1},
    {"\x7f", DecodedKey::Complete, 0, 1},
    {"\xc3\xa9", DecodedKey::Complete, 130, 2},
    {"\xe2\x82\xac", DecodedKey::Complete, 0, 3},
    {"\xc3", DecodedKey::NeedMore, 0, 0},
};

TEST(KeyDecoding, PastedBytes) {
  for (const PasteCase& c : PasteCases) {
    const DecodedKey d = DecodePastedKey(c.bytes, true);
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(d.outcome, c.outcome);
    if (d.outcome == DecodedKey::Complete) {
      EXPECT_EQ(d.key, c.key);
    }
    EXPECT_EQ(d.length, c.length);
  }
}

// In a single-byte locale a typed byte is the locale's character: é and ö
// from a Latin-1 or C-locale xterm come as E9 and F6. ('none' is the C
// locale, which names no character above 127.)
TEST(KeyDecoding, BytesOfASingleByteLocale) {
  // Each table is built from a function that names the character of a byte, with -1 for none.
  const ByteCharacters latin1 = ByteCharactersFrom([](int byte) -> long { return byte; });
  const ByteCharacters latin9 = ByteCharactersFrom([](int byte) -> long { return byte == 0xA4 ? 0x20AC : byte; });
  const ByteCharacters none = ByteCharactersFrom([](int) -> long { return -1; });
  const struct {
    const char* bytes;
    const ByteCharacters* charset;
    int key;
    std::size_t length;
  } cases[] = {
      {"\xe9", &latin1, 130, 1}, {"\xf6", &latin1, 148, 1}, {"\xa3", &latin1, 156, 1}, {"\xe9", &none, 130, 1},
      {"\xa4", &latin9, 0, 1},   {"\xa3", &latin9, 156, 1}, {"a", &latin1, 'a', 1},    {"\x7f", &latin1, 8, 1},
      {"\x1b\xe9", &latin1, -1, 2}, {"\x1bx", &latin1, Key::AltX, 2},
      // With the C locale a UTF-8 terminal's characters are read whole; in
      // Latin-1 the same bytes are two characters.
      {"\xc3\xa9", &none, 130, 2}, {"\xc3\xa9", &latin1, 0, 1}, {"\xc3", &none, 0, 1},
  };
  // A key of -1 marks a Skipped outcome, as with ESC followed by é, which drops both bytes. With
  // the none table, E9 still gives 130, while Latin-9's A4 is € and gives key 0.
  for (const auto& c : cases) {
    const DecodedKey d = DecodeKeyBytes(c.bytes, true, {}, c.charset);
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(d.outcome, c.key < 0 ? DecodedKey::Skipped : DecodedKey::Complete);
    if (c.key >= 0) {
      EXPECT_EQ(d.key, c.key);
    }
    EXPECT_EQ(d.length, c.length);
  }
  const DecodedKey pasted = DecodePastedKey("\xf6", true, &latin1);
  EXPECT_EQ(pasted.key, 148);
}

// The C library's own reading of the C locale gives no character above
// 127: those bytes are read as Latin-1.
TEST(KeyDecoding, TheCLocaleReadsLatin1) {
  const char* before = std::getenv("LC_ALL");
  const std::string saved = before ? before : "";
  setenv("LC_ALL", "C", 1);
  // With LC_ALL set to C, the table carries é at E9 and also accepts UTF-8. A UTF-8 locale gives
  // no byte table at all.
  const ByteCharacters* charset = LocaleByteCharacters();
  ASSERT_NE(charset, nullptr);
  EXPECT_EQ(charset->of[0xE9], U'\u00E9');
  EXPECT_EQ(charset->of['a'], U'a');
  EXPECT_TRUE(charset->utf8Too);
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(LocaleByteCharacters(), nullptr);
  // Puts back the caller's LC_ALL and sets LC_CTYPE again from the environment, so later tests see
  // the process's own locale.
  if (before) setenv("LC_ALL", saved.c_str(), 1); else unsetenv("LC_ALL");
  std::setlocale(LC_CTYPE, "");
}

TEST(KeyDecoding, EveryKnownSequenceDecodesToItsKey) {
  for (const KeySequence& s : KnownKeySequences()) {
    // More may come is passed, so a known sequence that is also the start of a longer known one
    // would come back as NeedMore and fail here.
    const DecodedKey d = DecodeKeyBytes(s.bytes, true);
    EXPECT_EQ(d.outcome, DecodedKey::Complete) << testing::PrintToString(std::string(s.bytes));
    EXPECT_EQ(d.key, s.key);
  }
}
}  // namespace
