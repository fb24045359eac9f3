/*
 * Reads the terminfo description once into a TerminalCapabilities value the screen code uses
 * without it. LoadDescription must succeed before any query and ReleaseDescription follows the
 * last; when loading fails the result stays unknown with every string empty. Renditions are kept
 * as ECMA-48 parameters where possible, bracketed paste and Alt key modes are added for known
 * families, and the take and restore strings are composed last from the gathered pieces.
 */
#include "console/terminal_capabilities.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "console/key_decoding.h"
#include "console/terminal_strings.h"

namespace {
// Raw gives the string as the description holds it, used for parameterised strings passed to
// FillIn or kept for later; String strips its padding with WithoutPadding.
std::string Raw(const char* name) { return DescriptionString(name); }

std::string String(const char* name) { return WithoutPadding(Raw(name)); }

bool Flag(const char* name) { return DescriptionFlag(name); }

// Ss takes the DECSCUSR style: 0 the terminal's own, 2 steady block, 4
// steady underline.
std::string CursorStyle(const std::string& setStyle, int style) { return FillIn(setStyle, style); }

// "\x1b[1m" gives "1"; none for any other form.
bool SgrParameters(const std::string& s, std::string& parameters) {
  // Needs ESC, '[', at least one character and 'm', so a bare ESC [ m is refused; ESC [ 1;4 m
  // gives 1;4, and only digits and semicolons pass.
  if (s.size() < 4 || s.compare(0, 2, "\x1b[") != 0 || s.back() != 'm') return false;
  parameters = s.substr(2, s.size() - 3);
  return std::all_of(parameters.begin(), parameters.end(), [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

// The terminal's rendition strings, as parameters when they are all
// ECMA-48 ones.
Renditions ReadRenditions(int colours) {
  Renditions whole;
  whole.numbered = false;
  whole.reset = String("sgr0");
  whole.bold = String("bold");
  whole.dim = String("dim");
  whole.blink = String("blink");
  whole.reverse = String("rev");
  const std::string setForeground = Raw("setaf"), setBackground = Raw("setab");
  // Only the first sixteen colours are read; with 8 colours, entries 8..15 stay empty and cannot
  // be sent.
  for (int c = 0; c < std::min(colours, 16); ++c) {
    whole.foreground[c] = FillIn(setForeground, c);
    whole.background[c] = FillIn(setBackground, c);
  }
  Renditions numbered = whole;
  numbered.numbered = true;
  // The numbered form needs a reset in ECMA-48 form and every non-empty string as plain SGR; one
  // failure returns the whole strings. SgrParameters rewrites numbered's copies in place, leaving
  // whole untouched.
  bool ok = whole.reset.find("\x1b[m") != std::string::npos || whole.reset.find("\x1b[0m") != std::string::npos;
  for (std::string* f : {&numbered.bold, &numbered.dim, &numbered.blink, &numbered.reverse})
    ok = ok && (f->empty() || SgrParameters(*f, *f));
  for (auto* colours : {&numbered.foreground, &numbered.background})
    for (std::string& c : *colours) ok = ok && (c.empty() || SgrParameters(c, c));
  return ok ? numbered : whole;
}

CursorMoves ReadMoves() {
  CursorMoves m;
  m.address = Raw("cup");
  m.home = String("home");
  m.carriageReturn = String("cr");
  m.up = String("cuu1");
  m.down = String("cud1");
  m.left = String("cub1");
  m.right = String("cuf1");
  m.upBy = Raw("cuu");
  m.downBy = Raw("cud");
  m.leftBy = Raw("cub");
  m.rightBy = Raw("cuf");
  m.toColumn = Raw("hpa");
  m.toRow = Raw("vpa");
  return m;
}

void ReadKeys(TerminalCapabilities& caps) {
  for (const KeyCapability& k : KeyCapabilities()) {
    const std::string bytes = Raw(std::string(k.name).c_str());
    if (!bytes.empty()) caps.keys.push_back({bytes, k.key});
  }
  // Function keys kf1..kf60; a number FunctionKey has no KeyCode for is skipped.
  for (int n = 1; n <= 60; ++n) {
    const std::string bytes = Raw(("kf" + std::to_string(n)).c_str());
    if (const auto key = FunctionKey(n); key && !bytes.empty()) caps.keys.push_back({bytes, *key});
  }
}

void ReadScreenStrings(TerminalCapabilities& caps) {
  caps.enterScreen = String("smcup");
  caps.leaveScreen = String("rmcup");
  caps.clearScreen = String("clear");
  caps.keypadOn = String("smkx");
  caps.keypadOff = String("rmkx");
  caps.marginsOff = String("rmam");
  caps.marginsOn = String("smam");
  // Writing the last cell scrolls only when the terminal wraps, has no delayed wrap (xenl) and its
  // margins cannot be turned off.
  caps.bottomRightScrolls = Flag("am") && !Flag("xenl") && caps.marginsOff.empty();
  caps.insertCharacter = String("ich1");
  caps.insertOn = String("smir");
  caps.insertOff = String("rmir");
  caps.pasteOn = String("BE");
  caps.pasteOff = String("BD");
  caps.bell = String("bel");
  caps.clearToLineEnd = String("el");
  caps.boldOn = String("bold");
}

bool OfFamily(const char* termName, std::initializer_list<std::string_view> families) {
  // A null name falls back to TERM; matching is by prefix, so xterm-256color counts as xterm.
  if (!termName) termName = std::getenv("TERM");
  if (!termName) return false;
  return std::any_of(families.begin(), families.end(),
                     [&](std::string_view family) { return std::string_view(termName).starts_with(family); });
}

// tmux (whose default TERM is still "screen"), screen, rxvt and older xterm
// descriptions do not list bracketed paste although the terminal knows it;
// without it a paste into the editor would be type-ahead and dropped.
void AddKnownBracketedPaste(const char* termName, TerminalCapabilities& caps) {
  if (!caps.pasteOn.empty() || !OfFamily(termName, {"screen", "tmux", "rxvt", "xterm"})) return;
  caps.pasteOn = "\x1b[?2004h";
  caps.pasteOff = "\x1b[?2004l";
}

// A stock xterm sends Alt-x with the eighth bit set (as ø) unless these
// modes (metaSendsEscape, altSendsEscape) are on; XTSAVE and XTRESTORE keep
// the user's own setting.
void AddAltKeyModes(const char* termName, TerminalCapabilities& caps) {
  if (!OfFamily(termName, {"xterm", "rxvt"})) return;
  caps.altKeysOn = "\x1b[?1036;1039s\x1b[?1036;1039h";
  caps.altKeysOff = "\x1b[?1036;1039r";
}

void ComposeTakeAndRestore(TerminalCapabilities& caps) {
  caps.take = caps.enterScreen + caps.keypadOn + caps.marginsOff + caps.altKeysOn;
  // With Unicode glyphs the line-drawing set is unused, so it is not enabled.
  if (!caps.glyphs.unicode) caps.take += caps.lineDrawingEnable;
  caps.modesBack = caps.keypadOff + caps.marginsOn + caps.altKeysOff;
  // The reset and cursor strings are sent while still on the alternate screen; leaving it, or
  // clearing, comes last.
  caps.restore = caps.renditions.reset + caps.lineDrawingOff + caps.showCursor + caps.defaultCursor +
                 caps.modesBack + caps.pasteOff;
  caps.restore += caps.leaveScreen.empty() ? caps.clearScreen : caps.leaveScreen;
}
}  // namespace

TerminalCapabilities ReadTerminalCapabilities(const char* termName) {
  return ReadTerminalCapabilities(termName, LocaleIsUtf8());
}

TerminalCapabilities ReadTerminalCapabilities(const char* termName, bool unicode) {
  TerminalCapabilities caps;
  if (!LoadDescription(termName)) return caps;
  caps.known = true;
  caps.colours = std::max(DescriptionNumber("colors"), 0);
  caps.directColour = Flag("RGB") || Flag("Tc") || DescriptionNumber("RGB") > 0;
  caps.moves = ReadMoves();
  caps.renditions = ReadRenditions(caps.colours);
  caps.glyphs = {unicode, String("acsc")};
  caps.lineDrawingOn = String("smacs");
  caps.lineDrawingOff = String("rmacs");
  caps.lineDrawingEnable = String("enacs");
  // Without a way into the line-drawing set its pairs are dropped, so no glyph is drawn from it.
  if (caps.lineDrawingOn.empty()) caps.glyphs.lineDrawingPairs.clear();
  const std::string setStyle = Raw("Ss");
  const std::string resetStyle = String("Se");
  caps.underlineCursor = CursorStyle(setStyle, 4);
  caps.blockCursor = CursorStyle(setStyle, 2);
  // Se resets the cursor style where present; otherwise Ss with style 0 asks for the terminal's
  // own.
  caps.defaultCursor = resetStyle.empty() ? CursorStyle(setStyle, 0) : resetStyle;
  caps.hideCursor = String("civis");
  caps.showCursor = String("cnorm");
  caps.veryVisibleCursor = String("cvvis");
  caps.erase = Raw("ech");
  // Erasing is used only with back-colour erase, so erased cells take the background in force.
  caps.eraseCharacters = Flag("bce") && !caps.erase.empty();
  caps.repeat = Raw("rep");
  caps.repeatCharacter = !caps.repeat.empty();
  ReadScreenStrings(caps);
  AddKnownBracketedPaste(termName, caps);
  AddAltKeyModes(termName, caps);
  ReadKeys(caps);
  ComposeTakeAndRestore(caps);
  ReleaseDescription();
  return caps;
}

const std::string& CursorStyleSequence(const TerminalCapabilities& caps, CursorShape shape) {
  switch (shape) {
    case CursorShape::Underline: return caps.underlineCursor;
    case CursorShape::Block: return caps.blockCursor;
    // Hidden and Default both give the default style; hiding goes through hideCursor, not a style.
    default: return caps.defaultCursor;
  }
}
