#pragma once
// The field editor on the headless terminal. Keys arrive one second apart,
// as a user types them, so that the editor's flush of type-ahead keeps
// them; the terminal remembers the screen and the paste mode each time a key
// was read.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/headless_terminal.h"
#include "help/editor/edit_line.h"

struct EditorTerminal : HeadlessTerminal {
  std::vector<Screen> framesAtKeyReads;
  std::vector<bool> pasteModeAtKeyReads;
  KeyCode ReadKey() override;
};

using KeyList = std::vector<QueuedKey>;

// Characters typed (code page 437, so that codes above 127 are characters).
KeyList Chars(std::string_view text);
KeyList Keys(std::initializer_list<KeyCode> keys);
KeyList operator+(KeyList a, const KeyList& b);
// n characters that tell their positions apart: a-z, then 0-9, repeated.
std::string Sample(int n);

struct EditorTest : testing::Test {
  EditorTerminal terminal;

  EditorTest();
  ~EditorTest() override;

  void Arrive(const KeyList& keys);
  // The frame as it was when the last key was read: the state after every
  // key before it.
  const Screen& LastFrame() const;
};

// Columns x1..x2 of row y, with the field's dots (code 250) shown as '.'.
std::string FieldText(const Screen& frame, int x1, int x2, int y);

// The print set-up's page length: three digits in columns 62-64 of row 13.
EditField PageLengthField();
