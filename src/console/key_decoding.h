#pragma once
// Turning what a terminal sends into KeyCodes, as pure functions: curses key
// names, typed characters, Alt combinations and raw byte sequences.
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

// The KeyCode of an extended key: 128 + scan, or scan + 6 for the scan codes
// 128-140; none for the scan codes that give no key.
std::optional<KeyCode> KeyOfScan(int scan);
// The key of a curses key name, as keyname() gives it ("KEY_UP", "KEY_F(1)",
// "kLFT5"); none for keys the program does not know.
std::optional<KeyCode> KeyOfCursesName(std::string_view name);
// A typed character: its code-page-437 byte, with DEL as Backspace. A
// character with no code-page-437 form gives Key::None, which every key set
// but "any key" refuses.
KeyCode KeyOfCharacter(char32_t typed);
// ESC followed at once by a character is that character with Alt held:
// Alt-letters and Alt-digits have keys, other characters none.
std::optional<KeyCode> AltKeyOf(char32_t typed);

struct DecodedKey {
  enum Outcome { Complete, Skipped, NeedMore };
  Outcome outcome;
  KeyCode key;
  std::size_t length;  // the bytes it took
};
// Decodes the first key of bytes read raw from the terminal. While more
// bytes may still come an unfinished sequence asks for them; once the escape
// delay has passed (moreMayCome false) a lone ESC is Escape.
DecodedKey DecodeKeyBytes(std::string_view bytes, bool moreMayCome);
