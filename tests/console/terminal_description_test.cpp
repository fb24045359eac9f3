// The bytes sent to real terminal descriptions, read from the system's
// terminfo database: what a frame, taking the terminal and giving it back
// cost on each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/frame_encoder.h"
#include "console/key_decoding.h"
#include "screen_with.h"

namespace {

// The terminal shows a blank screen in grey on black, its cursor hidden at
// the top left.
TerminalPicture BlankPicture(ColourMode mode) {
  TerminalPicture p;
  p.frame = ScreenWith({});
  p.pen = StyleOf(0x07, mode);
  p.column = 1;
  p.row = 1;
  p.visibility = CursorVisibility::Hidden;
  return p;
}

// A yellow-on-blue box corner and line, a bright white letter on the next
// row, and a shown underline cursor.
Screen SampleFrame() {
  Screen s = ScreenWith({{10, 5, "\xC9\xCD\xCD", 0x1E}, {10, 6, "x", 0x1F}});
  s.cursorShape = CursorShape::Underline;
  s.cursorX = 12;
  s.cursorY = 6;
  return s;
}

struct DescriptionCase {
  const char* term;
  bool unicode;
  ColourMode mode;
  const char* frame;
  const char* take;
  const char* restore;
};

// xterm and tmux in Unicode with sixteen colours, xterm with the 256-colour
// palette and with 24-bit colour; the Linux console and the
// VT100 with their line-drawing sets, in eight colours and in black and
// white. Neither of these has an alternate screen: giving the terminal back
// clears it.
const DescriptionCase DescriptionCases[] = {
    {"xterm-256color", true, ColourMode::Sixteen,
     "\33[5;10H\33[93;44m\u2554\u2550\u2550\n\b\b\b\33[97mx\33[C\33[4 q\33[?12l\33[?25h",
     "\33[?1049h\33[22;0;0t\33[?1h\33=\33[?7l\33[?1036;1039s\33[?1036;1039h",
     "\33(B\33[m\33(B\33[?12l\33[?25h\33[2 q\33[?1l\33>\33[?7h\33[?1036;1039r\33[?2004l\33[?1049l\33[23;0;0t"},
    {"xterm-256color", true, ColourMode::Palette256,
     "\33[5;10H\33[38;5;227;48;5;19m\u2554\u2550\u2550\n\b\b\b\33[38;5;231mx\33[C\33[4 q\33[?12l\33[?25h",
     "\33[?1049h\33[22;0;0t\33[?1h\33=\33[?7l\33[?1036;1039s\33[?1036;1039h",
     "\33(B\33[m\33(B\33[?12l\33[?25h\33[2 q\33[?1l\33>\33[?7h\33[?1036;1039r\33[?2004l\33[?1049l\33[23;0;0t"},
    {"xterm-256color", true, ColourMode::TrueColour,
     "\33[5;10H\33[38;2;255;255;85;48;2;0;0;170m\u2554\u2550\u2550\n\b\b\b\33[38;2;255;255;255mx\33[C\33[4 q"
     "\33[?12l\33[?25h",
     "\33[?1049h\33[22;0;0t\33[?1h\33=\33[?7l\33[?1036;1039s\33[?1036;1039h",
     "\33(B\33[m\33(B\33[?12l\33[?25h\33[2 q\33[?1l\33>\33[?7h\33[?1036;1039r\33[?2004l\33[?1049l\33[23;0;0t"},
    {"tmux-256color", true, ColourMode::Sixteen,
     "\33[5;10H\33[93;44m\u2554\u2550\u2550\n\b\b\b\33[97mx\33[C\33[4 q\33[34h\33[?25h",
     "\33[?1049h\33[?1h\33=",
     "\33[m\17\17\33[34h\33[?25h\33[2 q\33[?1l\33>\33[?2004l\33[?1049l"},
    {"linux", false, ColourMode::Eight,
     "\33[5;10H\33[1;33;44m\16lqq\n\b\b\b\33[37m\17x\33[C\33[?25h\33[?0c",
     "\33[?7l\33)0",
     "\33[m\17\17\33[?25h\33[?0c\33[?7h\33[H\33[J"},
    {"vt100", false, ColourMode::None,
     "\33[5;10H\33[1;7m\16lqq\n\b\b\b\17x\33[C",
     "\33[?1h\33=\33[?7l\33(B\33)0",
     "\33[m\17\17\33[?1l\33>\33[?7h\33[H\33[J"},
};

TEST(TerminalDescriptions, FramesTakingAndGivingBack) {
  for (const DescriptionCase& c : DescriptionCases) {
    const TerminalCapabilities caps = ReadTerminalCapabilities(c.term, c.unicode);
    ASSERT_TRUE(caps.known) << c.term;
    TerminalPicture picture = BlankPicture(c.mode);
    EXPECT_EQ(EncodeFrame(picture, SampleFrame(), c.mode, caps), c.frame) << c.term;
    EXPECT_EQ(caps.take, c.take) << c.term;
    EXPECT_EQ(caps.restore, c.restore) << c.term;
    EXPECT_FALSE(caps.bottomRightScrolls) << c.term;
  }
}

struct PasteCase {
  const char* term;
  const char* pasteOn;
};

// tmux's default TERM, screen's and rxvt's do not list bracketed paste;
// the terminals behind them have it. The Linux console and the VT100 do not.
TEST(TerminalDescriptions, TerminalsThatKnowBracketedPasteGetIt) {
  const PasteCase cases[] = {
      {"xterm-256color", "\33[?2004h"}, {"tmux-256color", "\33[?2004h"}, {"screen", "\33[?2004h"},
      {"screen-256color", "\33[?2004h"}, {"rxvt", "\33[?2004h"}, {"linux", ""}, {"vt100", ""},
  };
  const char* term = std::getenv("TERM");
  const std::string usersTerm = term ? term : "";
  for (const PasteCase& c : cases) {
    const TerminalCapabilities caps = ReadTerminalCapabilities(c.term, true);
    if (!caps.known) continue;
    EXPECT_EQ(caps.pasteOn, c.pasteOn) << c.term;
    EXPECT_EQ(caps.pasteOff.empty(), caps.pasteOn.empty()) << c.term;
    EXPECT_EQ(caps.restore.find(caps.pasteOff) != std::string::npos, true) << c.term;
    setenv("TERM", c.term, 1);
    EXPECT_EQ(ReadTerminalCapabilities().pasteOn, c.pasteOn) << "TERM=" << c.term;
  }
  if (term) setenv("TERM", usersTerm.c_str(), 1); else unsetenv("TERM");
}

// xterm sends Alt-x as ø unless its ESC-prefix modes are on: they are asked
// for in xterm and its kin, and the user's own setting is saved before and
// put back after, on every way out (the restore is what signals write).
TEST(TerminalDescriptions, XtermAndItsKinSendAltKeysWithEscape) {
  const std::pair<const char*, bool> cases[] = {{"xterm-256color", true}, {"xterm", true},  {"rxvt", true},
                                                {"tmux-256color", false}, {"linux", false}, {"vt100", false}};
  for (auto [term, asked] : cases) {
    const TerminalCapabilities caps = ReadTerminalCapabilities(term, true);
    if (!caps.known) continue;
    const bool saved = caps.take.find("\33[?1036;1039s\33[?1036;1039h") != std::string::npos;
    const bool restored = caps.restore.find("\33[?1036;1039r") != std::string::npos;
    EXPECT_EQ(saved, asked) << term;
    EXPECT_EQ(restored, asked) << term;
  }
}

// xterm's description names its keypad's 7, 9, 1 and 3 (in application
// mode) as Home, PgUp, End and PgDn, and they stay those keys there; without
// such a description the keypad's keys type their digits.
TEST(TerminalDescriptions, TheKeypadKeysADescriptionNamesKeepTheirNames) {
  const TerminalCapabilities xterm = ReadTerminalCapabilities("xterm-256color", true);
  ASSERT_TRUE(xterm.known);
  std::vector<KeySequence> keys;
  for (const KeyString& k : xterm.keys) keys.push_back({k.bytes, k.key});
  const std::pair<const char*, int> cases[] = {{"\33Ow", Key::Home}, {"\33Oy", Key::PgUp}, {"\33Oq", Key::End},
                                               {"\33Os", Key::PgDn}, {"\33Ox", '8'},       {"\33OM", Key::Return},
                                               {"\33Oo", '/'}};
  for (auto [bytes, key] : cases) EXPECT_EQ(DecodeKeyBytes(bytes, true, keys).key, key) << bytes + 1;
  EXPECT_EQ(DecodeKeyBytes("\33Ow", true).key, '7') << "no description";
}

TEST(TerminalDescriptions, ADumbTerminalCannotPlaceTheCursor) {
  const TerminalCapabilities dumb = ReadTerminalCapabilities("dumb");
  EXPECT_TRUE(dumb.known);
  EXPECT_TRUE(dumb.moves.address.empty());
  EXPECT_FALSE(ReadTerminalCapabilities("no-such-terminal").known);
}
}  // namespace

namespace {
// A terminal whose automatic margins scroll the screen as soon as its last
// cell is written, and cannot be turned off: the last cell's glyph is
// written one cell to the left and the cell before it inserted in front.
TEST(TerminalDescriptions, TheBottomRightCellIsPutInPlaceWithoutScrolling) {
  TerminalCapabilities caps = ReadTerminalCapabilities("xterm-256color", true);
  caps.bottomRightScrolls = true;
  caps.insertCharacter = "\33[@";
  const Screen frame = ScreenWith({{79, 25, "yz"}});
  TerminalPicture picture = BlankPicture(ColourMode::Sixteen);
  EXPECT_EQ(EncodeFrame(picture, frame, ColourMode::Sixteen, caps), "\33[25;79Hy\bz\b\33[@y");
  caps.insertCharacter.clear();
  picture = BlankPicture(ColourMode::Sixteen);
  EXPECT_EQ(EncodeFrame(picture, frame, ColourMode::Sixteen, caps), "\33[25;79Hy\bz\b\33[4hy\33[4l") << "insert mode";
  caps.insertOn.clear();
  picture = BlankPicture(ColourMode::Sixteen);
  EXPECT_EQ(EncodeFrame(picture, frame, ColourMode::Sixteen, caps), "\33[25;79Hy") << "nothing to insert with";
}
}  // namespace
