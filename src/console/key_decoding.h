#pragma once
// Turning what a terminal sends into KeyCodes, as pure functions: the key
// names of terminal descriptions, typed characters, Alt combinations, raw
// byte sequences and bracketed pastes.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "console/key_code.h"

// A byte sequence some terminal sends for a key (xterm, tmux, the Linux
// console), with the key it stands for.
struct KeySequence {
  std::string_view bytes;
  KeyCode key;
};
std::span<const KeySequence> KnownKeySequences();

// A key a terminal description names (terminfo's "kcuu1", "kLFT5", ...),
// with the key it stands for; the function keys "kf1" to "kf60" are
// FunctionKey's.
struct KeyCapability {
  std::string_view name;
  KeyCode key;
};
std::span<const KeyCapability> KeyCapabilities();
// Function key n as terminal descriptions number them: 1-12 plain, 13-24
// with Shift, 25-36 with Ctrl, 49-60 with Alt; none for keys the PC
// keyboard does not have.
std::optional<KeyCode> FunctionKey(int number);

// The KeyCode of an extended key: 128 + scan, or scan + 6 for the scan codes
// 128-140; none for the scan codes that give no key.
std::optional<KeyCode> KeyOfScan(int scan);
// A typed character: its code-page-437 byte, with DEL as Backspace. A
// character with no code-page-437 form gives Key::None, which every key set
// but "any key" refuses.
KeyCode KeyOfCharacter(char32_t typed);
// ESC followed at once by a character is that character with Alt held:
// Alt-letters and Alt-digits have keys, other characters none.
std::optional<KeyCode> AltKeyOf(char32_t typed);
// A terminal that sets the eighth bit for Alt (xterm without its
// ESC-prefix modes) sends Alt-x as the character 'x' + 128 (ø): the Alt
// key such a character stands for, or none.
std::optional<KeyCode> AltKeyOfMetaCharacter(char32_t typed);

// The character each byte stands for in a single-byte locale (Latin-1, the
// C locale, ...); 0 for a byte that gives none. Without one, bytes are UTF-8.
struct ByteCharacters {
  std::array<char32_t, 256> of{};
  // The locale names no character above 127 (the C locale): a UTF-8
  // terminal used with it still sends its characters whole in UTF-8.
  bool utf8Too = false;
};

struct DecodedKey {
  // A bracketed paste starts (ESC [ 200 ~) or ends (ESC [ 201 ~).
  enum Outcome { Complete, Skipped, NeedMore, PasteStarts, PasteEnds };
  Outcome outcome;
  KeyCode key;
  std::size_t length;  // the bytes it took
  char32_t character = 0;  // a typed character as the terminal sent it; 0 for other keys
};
// Decodes the first key of bytes read raw from the terminal. While more
// bytes may still come an unfinished sequence asks for them; once the escape
// delay has passed (moreMayCome false) a lone ESC is Escape. The terminal's
// own key sequences are known besides the common ones. Any other short
// complete sequence of the form keys take is a key that means nothing
// (Key::None, refused like any other key); every other control sequence,
// whatever its length, and an X10 mouse report with its three bytes, is
// skipped whole.
DecodedKey DecodeKeyBytes(std::string_view bytes, bool moreMayCome, std::span<const KeySequence> terminalKeys = {},
                          const ByteCharacters* charset = nullptr);
// True for the start of a control sequence (ESC [ and parameter or
// intermediate bytes) whose final byte has not come: the bytes still to come
// belong to it.
bool UnfinishedControlSequence(std::string_view bytes);
// Decodes the first key inside a bracketed paste: a character's key (key 0
// for one without a code-page-437 form, and for control characters other
// than Tab, which a paste must not turn into commands), line ends skipped,
// and the end of the paste.
DecodedKey DecodePastedKey(std::string_view bytes, bool moreMayCome, const ByteCharacters* charset = nullptr);
