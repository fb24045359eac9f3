/*
 * Checks the input decoder: raw bytes are appended to a KeyInput's pending buffer, DecodeInput
 * turns them into typed and pasted key lists, and whatever cannot yet be decided stays in pending.
 * The third argument of DecodeInput says whether the escape delay is still running, so each test
 * ends with a call passing false to settle anything left over. Other tests cover the character
 * flag, the Alt key a typed character may stand for, a single-byte charset, the refusing mode,
 * late sequence tails and the escape-delay setting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/key_input.h"
#include "console/locale_characters.h"

namespace {
// One decoder scenario; typed and pasted are compared as plain key codes, and left is the byte
// text that must still wait in pending at the end, empty unless given.
struct InputCase {
  const char* name;
  std::vector<std::string> reads;  // each read decoded as it comes, then the delay passes
  std::vector<int> typed;
  std::vector<int> pasted;
  std::string left = "";
};

// The paste rows show that the bracket sequences themselves give no key, that keys outside the
// brackets are still typed, and that an unfinished paste pastes what it already holds while its
// incomplete tail stays in pending.
const InputCase InputCases[] = {
    {"keys", {"a\x1b[B"}, {'a', 208}, {}},
    {"a lone Escape after the delay", {"\x1b"}, {27}, {}},
    {"a sequence split across reads", {"\x1b[", "B"}, {208}, {}},
    {"a paste: line ends left out, Tab kept, cp437 or 0",
     {"x\x1b[200~ab\r\ncd\t\xc3\xa9\xe2\x82\xac\x1b[201~y"},
     {'x', 'y'},
     {'a', 'b', 'c', 'd', 9, 130, 0}},
    {"a paste split inside its characters and its end",
     {"\x1b[200~a\xc3", "\xa9\x1b[20", "1~b"},
     {'b'},
     {'a', 130}},
    {"a paste waits for its end", {"\x1b[200~ab\x1b"}, {}, {'a', 'b'}, "\x1b"},
    {"an Escape in a paste is no command", {"\x1b[200~\x1bq\x1b[201~"}, {}, {0, 'q'}},
    {"a focus report between keys", {"a\x1b[Ib"}, {'a', 'b'}, {}},
};

TEST(KeyInput, DecodesTypedAndPastedKeys) {
  // A fresh KeyInput for each case, so nothing carries over between rows.
  for (const InputCase& c : InputCases) {
    KeyInput in;
    for (const std::string& read : c.reads) {
      in.pending += read;
      // true: the delay has not passed, so a sequence cut off at the end of this read may wait in
      // pending for the next.
      DecodeInput(in, {}, true);
    }
    // false: the delay has passed, so a lone trailing Escape becomes key 27, unless a paste is
    // still open, as in the row that leaves it in pending.
    DecodeInput(in, {}, false);
    // The entries convert to int, so they are copied into vectors of codes to compare with the
    // table.
    EXPECT_EQ(std::vector<int>(in.typed.begin(), in.typed.end()), c.typed) << c.name;
    EXPECT_EQ(std::vector<int>(in.pasted.begin(), in.pasted.end()), c.pasted) << c.name;
    EXPECT_EQ(in.pending, c.left) << c.name;
  }
}

// '─' typed and F10 share code 196; a pasted '─' is a character too.
TEST(KeyInput, TellsCharactersFromExtendedKeysOfTheSameCode) {
  KeyInput in;
  // The literal is split after the Escape so that the hex escape does not take in the a; Escape
  // then a gives the Alt key checked below.
  in.pending = "\xe2\x94\x80\x1b[21~\x1b" "a\x1b[200~\xe2\x94\x80\x1b[201~";
  DecodeInput(in, {}, false);
  ASSERT_EQ(in.typed.size(), 3u);
  EXPECT_EQ(in.typed[0].key, 196);
  EXPECT_TRUE(in.typed[0].character);
  EXPECT_EQ(in.typed[1].key, 196);
  EXPECT_FALSE(in.typed[1].character) << "F10";
  EXPECT_FALSE(in.typed[2].character) << "Alt-A";
  ASSERT_EQ(in.pasted.size(), 1u);
  EXPECT_EQ(in.pasted[0].key, 196);
  EXPECT_TRUE(in.pasted[0].character);
}

// While the too-small notice shows, every key but Escape is dropped.
TEST(KeyInput, OnlyEscapeIsKeptWhileKeysAreRefused) {
  KeyInput in;
  // onlyEscape must be set before the decode for it to filter these bytes; the trailing Escape is
  // settled by passing false.
  in.onlyEscape = true;
  in.pending = "a\x1b[B\x1b[200~xy\x1b[201~\x1b";
  DecodeInput(in, {}, false);
  EXPECT_EQ(std::vector<int>(in.typed.begin(), in.typed.end()), std::vector<int>{27});
  EXPECT_TRUE(in.pasted.empty());
}

// A control sequence whose first bytes came before the escape delay passed,
// or were dropped with the type-ahead, is skipped to its end when the rest
// comes: none of it is typed.
TEST(KeyInput, TheRestOfALateSequenceIsNotTyped) {
  // One read: delayPasses sets the flag given to DecodeInput, and flush then calls
  // DropPendingBytes, as dropping type-ahead would.
  struct Step {
    std::string read;
    bool delayPasses;
    bool flush;
  };
  // In each row the first step leaves a sequence unfinished and the second completes it; only keys
  // after its end are typed, so in the first row the long parameters run to the tilde and just a
  // follows.
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> typed;
  } cases[] = {
      {"the delay passes", {{"\x1b[9999999", true, false}, {"999999;99999999~a", true, false}}, {'a'}},
      {"type-ahead dropped", {{"\x1b[99", false, true}, {"9;9~b", true, false}}, {'b'}},
      {"a key ends it", {{"\x1b[99", true, false}, {"\x1b[Bc", true, false}}, {208, 'c'}},
      {"a lone ESC [ before a letter", {{"\x1b[", true, false}, {"Ad", true, false}}, {'d'}},
      {"an Alt key stays one", {{"\x1bx", true, false}, {"9", true, false}}, {Key::AltX, '9'}},
  };
  for (const auto& c : cases) {
    KeyInput in;
    for (const Step& step : c.steps) {
      in.pending += step.read;
      // Inverted, since the decoder's flag is true while the delay has not yet passed.
      DecodeInput(in, {}, !step.delayPasses);
      // Dropping comes after decoding, so it discards only what the decode left waiting.
      if (step.flush) DropPendingBytes(in);
    }
    EXPECT_EQ(std::vector<int>(in.typed.begin(), in.typed.end()), c.typed) << c.name;
  }
}

// Alt-x from a terminal that sets the eighth bit arrives as ø: a typed
// character that may stand for Alt-X. Pasted, it is only a character.
TEST(KeyInput, ATypedMetaCharacterCarriesItsAltKey) {
  KeyInput in;
  // Two typed characters, then Escape and a, then the first character again inside a paste.
  in.pending = "\xc3\xb8\xc3\xa9" "a\x1b[200~\xc3\xb8\x1b[201~";
  DecodeInput(in, {}, false);
  ASSERT_EQ(in.typed.size(), 3u);
  EXPECT_EQ(in.typed[0].metaAlt, Key::AltX);
  EXPECT_EQ(in.typed[1].key, 130);
  EXPECT_EQ(in.typed[1].metaAlt, 151) << "é may be Alt-I";
  // The key made from Escape then a gets no metaAlt.
  EXPECT_EQ(in.typed[2].metaAlt, Key::None);
  ASSERT_EQ(in.pasted.size(), 1u);
  EXPECT_EQ(in.pasted[0].metaAlt, Key::None);
}

TEST(KeyInput, ASingleByteLocalesCharactersAreRead) {
  // A charset giving each byte its own value, so bytes are read one at a time rather than as
  // UTF-8; charset is a pointer, so latin1 must outlive the decode.
  const ByteCharacters latin1 = ByteCharactersFrom([](int byte) -> long { return byte; });
  KeyInput in;
  in.charset = &latin1;
  in.pending = "\xe9\xf8\x1b[200~\xf6\x1b[201~";
  DecodeInput(in, {}, false);
  ASSERT_EQ(in.typed.size(), 2u);
  EXPECT_EQ(in.typed[0].key, 130);
  EXPECT_EQ(in.typed[1].metaAlt, Key::AltX) << "the meta byte F8";
  ASSERT_EQ(in.pasted.size(), 1u);
  EXPECT_EQ(in.pasted[0].key, 148);
}

TEST(KeyInput, EscapeDelayFollowsEscdelay) {
  const std::pair<const char*, int> cases[] = {
      {nullptr, 100}, {"", 100}, {"25", 25}, {"0", 0}, {"1000", 1000}, {"x", 100}, {"-5", 100}, {"10x", 100},
      {"999999", 10000},
  };
  // Unset, empty, non-numeric, negative or partly numeric values give 100; numbers up to 1000 are
  // taken as they are, but 999999 comes out as 10000.
  for (auto [value, delay] : cases) EXPECT_EQ(EscapeDelayFrom(value), delay) << (value ? value : "unset");
}
}  // namespace
