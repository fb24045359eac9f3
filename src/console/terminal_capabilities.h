#pragma once
// What the terminal description (terminfo, by TERM) says about the terminal,
// read once before the full screen starts. Only this file meets term.h.
#include <string>

#include "console/screen.h"

struct TerminalCapabilities {
  bool known = false;  // a description was found for TERM
  int colours = 0;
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
  bool repeatCharacter = false;  // REP repeats the character before it
  // Puts the terminal back as the user had it: plain attributes, cursor
  // shown in its own style, keypad and alternate screen left. Written as it
  // stands when a signal ends the program.
  std::string restore;
};

TerminalCapabilities ReadTerminalCapabilities(int outputFd);
const std::string& CursorStyleSequence(const TerminalCapabilities& caps, CursorShape shape);
