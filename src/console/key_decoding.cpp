#include "console/key_decoding.h"

#include <charconv>

#include "console/cp437_unicode.h"
#include "console/key_tables.h"

std::span<const KeySequence> KnownKeySequences() { return KeySequenceTable; }

std::optional<KeyCode> KeyOfScan(int scan) {
  const bool plain = (scan >= 15 && scan <= 25) || (scan >= 30 && scan <= 38) || (scan >= 44 && scan <= 50) ||
                     (scan >= 59 && scan <= 68) || (scan >= 71 && scan <= 73) || scan == 75 || scan == 77 ||
                     (scan >= 79 && scan <= 127);
  if (plain) return static_cast<KeyCode>(128 + scan);
  if (scan >= 128 && scan <= 140) return static_cast<KeyCode>(scan + 6);
  return std::nullopt;
}

namespace {
// "KEY_F(12)" gives 12.
std::optional<int> FunctionKeyNumber(std::string_view name) {
  constexpr std::string_view prefix = "KEY_F(";
  if (!name.starts_with(prefix) || !name.ends_with(")")) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - 1);
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

std::optional<KeyCode> FunctionKey(int number) {
  for (const FunctionKeyRun& run : FunctionKeyRuns)
    if (number >= run.firstCursesNumber && number < run.firstCursesNumber + run.count)
      return KeyOfScan(run.firstScan + number - run.firstCursesNumber);
  return std::nullopt;
}
}  // namespace

std::optional<KeyCode> KeyOfCursesName(std::string_view name) {
  for (const CursesKeyName& k : CursesKeyNames)
    if (k.name == name) return k.key;
  if (const auto number = FunctionKeyNumber(name)) return FunctionKey(*number);
  return std::nullopt;
}

KeyCode KeyOfCharacter(char32_t typed) {
  constexpr char32_t Delete = 127;
  if (typed == Delete) return Key::Backspace;
  return Cp437Of(typed).value_or(Key::None);
}

std::optional<KeyCode> AltKeyOf(char32_t typed) {
  if (typed >= 'A' && typed <= 'Z') typed += 'a' - 'A';
  for (const AltKey& alt : AltKeys)
    if (static_cast<char32_t>(alt.character) == typed) return KeyOfScan(alt.scan);
  return std::nullopt;
}

namespace {
constexpr char Esc = '\x1b';

DecodedKey Complete(KeyCode key, std::size_t length) { return {DecodedKey::Complete, key, length}; }
DecodedKey Skipped(std::size_t length) { return {DecodedKey::Skipped, Key::None, length}; }
DecodedKey NeedMore() { return {DecodedKey::NeedMore, Key::None, 0}; }

// The longest known sequence the bytes start with; also whether the bytes
// are the start of a longer known sequence.
struct SequenceMatch {
  const KeySequence* sequence = nullptr;
  bool longerPossible = false;
};

SequenceMatch MatchSequence(std::string_view bytes) {
  SequenceMatch m;
  for (const KeySequence& s : KnownKeySequences()) {
    if (bytes.starts_with(s.bytes) && (!m.sequence || s.bytes.size() > m.sequence->bytes.size())) m.sequence = &s;
    if (s.bytes.size() > bytes.size() && s.bytes.starts_with(bytes)) m.longerPossible = true;
  }
  return m;
}

// ESC [ or ESC O, parameter and intermediate bytes, then a final byte;
// returns the length, or 0 while the final byte has not come.
std::size_t ControlSequenceLength(std::string_view bytes) {
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x40 && b <= 0x7E) return i + 1;
    if (b < 0x20 || b > 0x3F) return i;  // not part of a sequence: end it before this byte
  }
  return 0;
}

struct Utf8Character {
  char32_t value;
  std::size_t length;  // 0 while bytes are missing
  bool valid;
};

Utf8Character ReadUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
  if (length == 0) return {0, 1, false};
  if (bytes.size() < length) return {0, 0, true};
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if ((b & 0xC0) != 0x80) return {0, i, false};
    value = (value << 6) | (b & 0x3F);
  }
  return {value, length, true};
}

DecodedKey DecodeCharacter(std::string_view bytes, bool moreMayCome) {
  const Utf8Character c = ReadUtf8(bytes);
  if (c.length == 0) return moreMayCome ? NeedMore() : Complete(Key::None, bytes.size());
  return Complete(c.valid ? KeyOfCharacter(c.value) : Key::None, c.length);
}

DecodedKey DecodeEscape(std::string_view bytes, bool moreMayCome) {
  const SequenceMatch m = MatchSequence(bytes);
  if (m.longerPossible && moreMayCome) return NeedMore();
  if (m.sequence) return Complete(m.sequence->key, m.sequence->bytes.size());
  if (bytes.size() == 1) return moreMayCome ? NeedMore() : Complete(Key::Escape, 1);
  if (bytes[1] == '[' || bytes[1] == 'O') {
    const std::size_t length = ControlSequenceLength(bytes);
    if (length == 0 && moreMayCome) return NeedMore();
    return Skipped(length == 0 ? bytes.size() : length);
  }
  if (bytes[1] == Esc) return Complete(Key::Escape, 1);
  const Utf8Character c = ReadUtf8(bytes.substr(1));
  if (c.length == 0) return moreMayCome ? NeedMore() : Skipped(bytes.size());
  if (const auto alt = AltKeyOf(c.value); alt && c.valid) return Complete(*alt, 1 + c.length);
  return Skipped(1 + c.length);
}
}  // namespace

DecodedKey DecodeKeyBytes(std::string_view bytes, bool moreMayCome) {
  if (bytes.empty()) return NeedMore();
  if (bytes[0] == Esc) return DecodeEscape(bytes, moreMayCome);
  return DecodeCharacter(bytes, moreMayCome);
}
