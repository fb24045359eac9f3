/*
 * Decodes terminal input one key at a time into key codes: a character in UTF-8 or the terminal's
 * byte character set, a known escape sequence, or an Alt key from ESC and a character, while mouse
 * reports, paste-end markers and unknown control sequences are skipped. Every result tells how
 * many bytes it used, or asks for more while moreMayCome says they may still arrive. Pasted text
 * goes through DecodePastedKey until the paste-end marker. Function keys and Alt keys reach their
 * codes through KeyOfScan.
 */
#include "console/key_decoding.h"

#include "console/cp437_unicode.h"
#include "console/key_tables.h"

#include <algorithm>

std::span<const KeySequence> KnownKeySequences() { return KeySequenceTable; }

std::optional<KeyCode> KeyOfScan(int scan) {
  // Scan codes in these ranges map to 128 plus the scan code, e.g. scan 72 to 200, Key::Up; codes
  // 128 to 140 add 6 instead.
  const bool plain = (scan >= 15 && scan <= 25) || (scan >= 30 && scan <= 38) || (scan >= 44 && scan <= 50) ||
                     (scan >= 59 && scan <= 68) || (scan >= 71 && scan <= 73) || scan == 75 || scan == 77 ||
                     (scan >= 79 && scan <= 127);
  if (plain) return static_cast<KeyCode>(128 + scan);
  if (scan >= 128 && scan <= 140) return static_cast<KeyCode>(scan + 6);
  return std::nullopt;
}

std::span<const KeyCapability> KeyCapabilities() { return KeyCapabilityTable; }

std::optional<KeyCode> FunctionKey(int number) {
  // Numbers within a run map to consecutive scan codes from the run's first scan.
  for (const FunctionKeyRun& run : FunctionKeyRuns)
    if (number >= run.firstNumber && number < run.firstNumber + run.count)
      return KeyOfScan(run.firstScan + number - run.firstNumber);
  return std::nullopt;
}

KeyCode KeyOfCharacter(char32_t typed) {
  constexpr char32_t Delete = 127;
  // DEL reads as Backspace; a character outside code page 437 gives Key::None.
  if (typed == Delete) return Key::Backspace;
  return Cp437Of(typed).value_or(Key::None);
}

std::optional<KeyCode> AltKeyOf(char32_t typed) {
  // Upper-case letters fold to lower case, so they find the same Alt entry.
  if (typed >= 'A' && typed <= 'Z') typed += 'a' - 'A';
  for (const AltKey& alt : AltKeys)
    if (static_cast<char32_t>(alt.character) == typed) return KeyOfScan(alt.scan);
  return std::nullopt;
}

std::optional<KeyCode> AltKeyOfMetaCharacter(char32_t typed) {
  constexpr char32_t Meta = 0x80;
  // Only 0xA0 to 0xFF qualify: without the high bit they leave 0x20 to 0x7F.
  if (typed < Meta + 0x20 || typed > 0xFF) return std::nullopt;
  return AltKeyOf(typed - Meta);
}

namespace {
constexpr char Esc = '\x1b';
// Real keys send short sequences (xterm's longest, a modified key, takes 10
// bytes); anything longer is no key.
constexpr std::size_t LongestKeySequence = 12;

DecodedKey Complete(KeyCode key, std::size_t length, char32_t character = 0) {
  return {DecodedKey::Complete, key, length, character};
}
DecodedKey Skipped(std::size_t length) { return {DecodedKey::Skipped, Key::None, length}; }
DecodedKey NeedMore() { return {DecodedKey::NeedMore, Key::None, 0}; }

// The longest known sequence the bytes start with; also whether the bytes
// are the start of a longer known sequence.
struct SequenceMatch {
  const KeySequence* sequence = nullptr;
  bool longerPossible = false;
};

// Sequences shorter than two bytes are passed over, so a lone ESC never matches; on a tie in
// length the first sequence met is kept.
void Match(SequenceMatch& m, std::string_view bytes, std::span<const KeySequence> sequences) {
  for (const KeySequence& s : sequences) {
    if (s.bytes.size() < 2) continue;
    if (bytes.starts_with(s.bytes) && (!m.sequence || s.bytes.size() > m.sequence->bytes.size())) m.sequence = &s;
    if (s.bytes.size() > bytes.size() && s.bytes.starts_with(bytes)) m.longerPossible = true;
  }
}

constexpr std::string_view PasteStart = "\x1b[200~";
constexpr std::string_view PasteEnd = "\x1b[201~";
constexpr std::string_view MouseReport = "\x1b[M";  // and three bytes: button, column, row
// Matched like keys so that a partial marker waits for its remaining bytes.
constexpr KeySequence Markers[] = {{PasteStart, Key::None}, {PasteEnd, Key::None}};

SequenceMatch MatchSequence(std::string_view bytes, std::span<const KeySequence> terminalKeys) {
  SequenceMatch m;
  // The terminal's own description wins a tie: xterm names its keypad's 7
  // (ESC O w) as its upper-left key, Home.
  Match(m, bytes, terminalKeys);
  Match(m, bytes, KnownKeySequences());
  Match(m, bytes, Markers);
  return m;
}

// ESC [ or ESC O, parameter and intermediate bytes, then a final byte;
// returns the length, or 0 while the final byte has not come.
std::size_t ControlSequenceLength(std::string_view bytes) {
  // Starts after the two-byte introducer; e.g. ESC [ 1 ; 5 C reaches the final byte C at index 5
  // and gives 6.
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
  // The lead byte's high bits give the length; a continuation byte or 0xF8 and up cannot lead and
  // is one invalid byte.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
  if (length == 0) return {0, 1, false};
  if (bytes.size() < length) return {0, 0, true};
  // Keeps the lead's payload bits; e.g. 0xC3 keeps 0x03, and with 0xA9 following gives 0xE9.
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // The invalid character ends before the bad byte, so that byte is decoded afresh.
    if ((b & 0xC0) != 0x80) return {0, i, false};
    value = (value << 6) | (b & 0x3F);
  }
  return {value, length, true};
}

Utf8Character ReadCharacter(std::string_view bytes, const ByteCharacters* charset) {
  if (!charset) return ReadUtf8(bytes);
  // A valid multi-byte UTF-8 character wins; anything else is read as one byte through the table.
  if (charset->utf8Too) {
    const Utf8Character c = ReadUtf8(bytes);
    if (c.valid && c.length >= 2) return c;
  }
  const char32_t value = charset->of[static_cast<unsigned char>(bytes[0])];
  // A table value of 0 means no character, except for a real NUL byte.
  return {value, 1, value != 0 || bytes[0] == '\0'};
}

DecodedKey DecodeCharacter(std::string_view bytes, bool moreMayCome, const ByteCharacters* charset) {
  const Utf8Character c = ReadCharacter(bytes, charset);
  // An incomplete character waits, or, when no more can come, takes all remaining bytes as no key.
  if (c.length == 0) return moreMayCome ? NeedMore() : Complete(Key::None, bytes.size());
  if (!c.valid) return Complete(Key::None, c.length);
  return Complete(KeyOfCharacter(c.value), c.length, c.value);
}

// SS3 and a final byte, or CSI with plain numeric parameters and one of the
// final bytes keys end in: the form of a key, modified or unknown.
bool KeyShaped(std::string_view sequence) {
  if (sequence.size() > LongestKeySequence) return false;
  // An SS3 key is exactly ESC O and one final byte.
  if (sequence[1] == 'O') return sequence.size() == 3;
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  const bool numeric = parameters.find_first_not_of("0123456789;") == std::string_view::npos;
  return numeric && std::string_view("~ABCDEFGHPQRSZ").find(sequence.back()) != std::string_view::npos;
}

DecodedKey DecodeEscape(std::string_view bytes, bool moreMayCome, std::span<const KeySequence> terminalKeys,
                        const ByteCharacters* charset) {
  // The three data bytes may hold any value, so they are counted, not parsed.
  if (bytes.starts_with(MouseReport)) {
    if (bytes.size() < MouseReport.size() + 3 && moreMayCome) return NeedMore();
    return Skipped(std::min(bytes.size(), MouseReport.size() + 3));
  }
  const SequenceMatch m = MatchSequence(bytes, terminalKeys);
  // Waiting lets a longer known sequence win over a shorter one that begins it.
  if (m.longerPossible && moreMayCome) return NeedMore();
  if (m.sequence && m.sequence->bytes == PasteStart) return {DecodedKey::PasteStarts, Key::None, PasteStart.size()};
  if (m.sequence && m.sequence->bytes == PasteEnd) return Skipped(PasteEnd.size());
  if (m.sequence) return Complete(m.sequence->key, m.sequence->bytes.size());
  // A lone ESC is the Escape key only once no more bytes can come.
  if (bytes.size() == 1) return moreMayCome ? NeedMore() : Complete(Key::Escape, 1);
  if (bytes[1] == '[' || bytes[1] == 'O') {
    const std::size_t length = ControlSequenceLength(bytes);
    if (length == 0 && moreMayCome) return NeedMore();
    if (length == 0) return Skipped(bytes.size());
    const std::string_view sequence = bytes.substr(0, length);
    // When the length stopped before a stray byte the last byte is no final byte, so the sequence
    // is skipped; a complete key-shaped one is taken as an unknown key.
    const bool ended = static_cast<unsigned char>(sequence.back()) >= 0x40;
    return ended && KeyShaped(sequence) ? Complete(Key::None, length) : Skipped(length);
  }
  // ESC ESC takes only the first byte as Escape, leaving the second to start the next key.
  if (bytes[1] == Esc) return Complete(Key::Escape, 1);
  const Utf8Character c = ReadCharacter(bytes.substr(1), charset);
  if (c.length == 0) return moreMayCome ? NeedMore() : Skipped(bytes.size());
  // An ESC and a character with an Alt key gives that key; otherwise both are skipped.
  if (const auto alt = AltKeyOf(c.value); alt && c.valid) return Complete(*alt, 1 + c.length);
  return Skipped(1 + c.length);
}
}  // namespace

DecodedKey DecodeKeyBytes(std::string_view bytes, bool moreMayCome, std::span<const KeySequence> terminalKeys,
                          const ByteCharacters* charset) {
  if (bytes.empty()) return NeedMore();
  if (bytes[0] == Esc) return DecodeEscape(bytes, moreMayCome, terminalKeys, charset);
  return DecodeCharacter(bytes, moreMayCome, charset);
}

bool UnfinishedControlSequence(std::string_view bytes) {
  // Counts only CSI sequences, not mouse reports, whose final byte has not yet come.
  if (!bytes.starts_with("\x1b[") || bytes.starts_with(MouseReport)) return false;
  return ControlSequenceLength(bytes) == 0;
}

DecodedKey DecodePastedKey(std::string_view bytes, bool moreMayCome, const ByteCharacters* charset) {
  if (bytes.empty()) return NeedMore();
  if (bytes.starts_with(PasteEnd)) return {DecodedKey::PasteEnds, Key::None, PasteEnd.size()};
  // A partial paste-end marker waits, so a marker split across reads is still found.
  if (PasteEnd.starts_with(bytes) && moreMayCome) return NeedMore();
  if (bytes[0] == '\r' || bytes[0] == '\n') return Skipped(1);
  // Other control bytes and DEL in a paste give no key, except Tab.
  const bool control = static_cast<unsigned char>(bytes[0]) < 0x20 || bytes[0] == 0x7F;
  if (control) return Complete(bytes[0] == '\t' ? Key::Tab : Key::None, 1);
  return DecodeCharacter(bytes, moreMayCome, charset);
}
