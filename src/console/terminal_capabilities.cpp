#define NCURSES_WIDECHAR 1
#include "console/terminal_capabilities.h"

#include <algorithm>

#include <curses.h>
#include <term.h>

namespace {
std::string StringCapability(const char* name) {
  char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? std::string() : std::string(value);
}

// Ss takes the DECSCUSR style: 0 the terminal's own, 2 steady block, 4
// steady underline.
std::string CursorStyle(const std::string& setStyle, int style) {
  if (setStyle.empty()) return {};
  const char* s = tiparm(setStyle.c_str(), style);
  return s == nullptr ? std::string() : std::string(s);
}
}  // namespace

TerminalCapabilities ReadTerminalCapabilities(int outputFd) {
  TerminalCapabilities caps;
  int status = 0;
  if (setupterm(nullptr, outputFd, &status) != OK) return caps;
  caps.known = true;
  caps.colours = std::max(tigetnum("colors"), 0);
  const std::string setStyle = StringCapability("Ss");
  const std::string resetStyle = StringCapability("Se");
  caps.underlineCursor = CursorStyle(setStyle, 4);
  caps.blockCursor = CursorStyle(setStyle, 2);
  caps.defaultCursor = resetStyle.empty() ? CursorStyle(setStyle, 0) : resetStyle;
  caps.hideCursor = StringCapability("civis");
  caps.showCursor = StringCapability("cnorm");
  caps.veryVisibleCursor = StringCapability("cvvis");
  caps.eraseCharacters = tigetflag("bce") > 0 && !StringCapability("ech").empty();
  caps.repeatCharacter = !StringCapability("rep").empty();
  caps.restore = StringCapability("sgr0") + StringCapability("cnorm") + caps.defaultCursor +
                 StringCapability("rmkx") + StringCapability("rmcup");
  del_curterm(cur_term);
  return caps;
}

const std::string& CursorStyleSequence(const TerminalCapabilities& caps, CursorShape shape) {
  switch (shape) {
    case CursorShape::Underline: return caps.underlineCursor;
    case CursorShape::Block: return caps.blockCursor;
    default: return caps.defaultCursor;
  }
}
