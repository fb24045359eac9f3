#pragma once
// What the terminal description (terminfo, by TERM) says about the terminal,
// read once before the full screen starts.
#include <string>
#include <vector>

#include "console/cursor_motion.h"
#include "console/glyph_set.h"
#include "console/key_code.h"
#include "console/screen.h"
#include "console/sgr_change.h"

// A key's bytes as the description gives them.
struct KeyString {
  std::string bytes;
  KeyCode key;
};

struct TerminalCapabilities {
  bool known = false;  // a description was found for TERM
  int colours = 0;
  bool directColour = false;  // the description says 24-bit colour (RGB, or tmux's Tc)
  CursorMoves moves;   // empty address: the cursor cannot be placed
  Renditions renditions;
  GlyphSet glyphs;
  std::string lineDrawingOn, lineDrawingOff, lineDrawingEnable;
  // What sets each cursor shape's style; empty where the terminal has no
  // cursor styles.
  std::string underlineCursor;
  std::string blockCursor;
  std::string defaultCursor;
  // What hides the cursor and shows it, normally or very visibly.
  std::string hideCursor;
  std::string showCursor;
  std::string veryVisibleCursor;
  // Erasing characters (ECH) leaves them in the background colour in force
  // (back-colour erase), so a run of coloured blanks can be erased.
  bool eraseCharacters = false;
  std::string erase;  // takes the count
  bool repeatCharacter = false;
  std::string repeat;  // takes the character and the count
  // Writing the bottom-right cell would scroll the screen (automatic
  // margins that cannot be turned off and wrap at once); the cell is then
  // put in place by inserting it, where the terminal can insert.
  bool bottomRightScrolls = false;
  std::string insertCharacter, insertOn, insertOff;
  // The alternate screen; empty where the terminal has none.
  std::string enterScreen, leaveScreen;
  std::string clearScreen;
  std::string keypadOn, keypadOff;
  std::string marginsOff, marginsOn;
  std::string pasteOn, pasteOff;
  // xterm and its kin: Alt keys sent as ESC and the key, whatever the
  // terminal's own setting, which is saved first and put back afterwards.
  std::string altKeysOn, altKeysOff;
  std::string bell;
  std::string clearToLineEnd;
  std::string boldOn;  // as it stands, even where the renditions are numbered
  std::vector<KeyString> keys;
  // Takes the terminal for the full screen, and puts it back as the user
  // had it: plain rendition, cursor shown in its own style, keypad, margins,
  // Alt keys and paste mode as they were, the alternate screen left (or,
  // without one, the screen cleared). Written as they stand from a signal
  // handler. The number pad is in application mode while the program runs:
  // outside it tmux and screen send its Enter as a line feed, which is
  // Ctrl-J, a character the editor types.
  std::string take;
  std::string restore;
  // The part of restore that leaving the full screen also writes: keypad,
  // margins and Alt keys as the user had them.
  std::string modesBack;
};

// The description of termName, or of TERM when it is null, for Unicode
// glyphs or the terminal's line-drawing set; by default as the locale has it.
TerminalCapabilities ReadTerminalCapabilities(const char* termName, bool unicode);
TerminalCapabilities ReadTerminalCapabilities(const char* termName = nullptr);
const std::string& CursorStyleSequence(const TerminalCapabilities& caps, CursorShape shape);
