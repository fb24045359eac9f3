/*
 * Checks that EncodeFrame sends only the cells that differ between the picture the terminal holds
 * and a new frame. It uses the cheapest moves, colour changes, erases and repeats the capabilities
 * allow. Every case is encoded twice against one picture and must send nothing the second time, so
 * the encoder has to update the picture with what it sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/frame_encoder.h"
#include "screen_with.h"

namespace {

struct Offers {
  bool erase = false;   // back-colour erase and ECH
  bool repeat = false;  // REP
};

// xterm's description, with its erase and repeat offered or not.
TerminalCapabilities CapabilitiesWith(Offers offers) {
  // The description is parsed once and copied for each case. Unicode glyphs are switched on, so
  // line characters come out as UTF-8.
  static const TerminalCapabilities xterm = ReadTerminalCapabilities("xterm-256color");
  TerminalCapabilities caps = xterm;
  caps.glyphs.unicode = true;
  caps.eraseCharacters = offers.erase;
  caps.repeatCharacter = offers.repeat;
  return caps;
}

// The terminal shows `shown` with its cursor hidden at the top left and the
// pen of the screen's own grey on black.
TerminalPicture PictureOf(const Screen& shown, ColourMode mode) {
  TerminalPicture p;
  p.frame = shown;
  p.pen = StyleOf(0x07, mode);
  p.column = 1;
  p.row = 1;
  p.visibility = CursorVisibility::Hidden;
  return p;
}

struct EncodeCase {
  const char* name;
  std::vector<Text> shown;
  std::vector<Text> frame;
  const char* expected;
  ColourMode mode = ColourMode::Sixteen;
  Offers offers = {};
};

// Twelve blanks are enough for erasing or repeating to win over writing them out; the three-blank
// case shows the short end.
const std::string TwelveBlanks(12, ' ');

// After "a" at column 10 the cursor is at 11, so reaching column 30 costs \33[19C, and on row 6 a
// bare line feed lands on column 11. After column 80 a carriage return comes first. With erase,
// twelve blanks become \33[12X, which leaves the cursor at column 10 and needs \33[12C to reach z
// at 22. With repeat, one blank and \33[11b make the twelve.
const EncodeCase EncodeCases[] = {
    {"nothing changed", {{10, 5, "abc"}}, {{10, 5, "abc"}}, ""},
    {"a run in the middle of a row", {}, {{10, 5, "abc"}}, "\33[5;10Habc"},
    {"only the foreground changes", {}, {{10, 5, "ab", 0x1E}, {12, 5, "c", 0x1F}}, "\33[5;10H\33[93;44mab\33[97mc"},
    {"both colours change", {}, {{10, 5, "a", 0x1E}, {11, 5, "b", 0x4F}}, "\33[5;10H\33[93;44ma\33[97;41mb"},
    {"a blinking character", {}, {{10, 5, "a", 0x9F}}, "\33[5;10H\33[5;97;44ma"},
    {"a short unchanged gap is written again", {{10, 5, "xyz"}}, {{10, 5, "aya"}}, "\33[5;10Haya"},
    {"a long gap is moved over", {}, {{10, 5, "a"}, {30, 5, "b"}}, "\33[5;10Ha\33[19Cb"},
    {"the next row, one column on", {}, {{10, 5, "a"}, {11, 6, "b"}}, "\33[5;10Ha\nb"},
    {"after the last column the cursor is placed afresh", {}, {{80, 5, "a"}, {1, 6, "b"}}, "\33[5;80Ha\r\nb"},
    {"only a changed look is sent", {{10, 5, " ", 0x17}}, {{10, 5, " ", 0x1E}}, ""},
    {"blanks keep the pen in force", {}, {{10, 5, "a", 0x1E}, {11, 5, " ", 0x17}, {12, 5, "b", 0x1E}},
     "\33[5;10H\33[93;44ma b"},
    {"a blank takes the look of the character after it", {}, {{10, 5, " ", 0x17}, {11, 5, "b", 0x1E}},
     "\33[5;10H\33[93;44m b"},
    {"reversed blanks keep their own look", {}, {{10, 5, "a"}, {11, 5, " ", 0x70}}, "\33[5;10Ha\33[7m ",
     ColourMode::None},
    {"unchanged blanks between changed ones are moved over", {{10, 5, "x"}, {30, 5, "x"}}, {},
     "\33[5;10H \33[19C "},
    {"blanks written", {}, {{10, 5, TwelveBlanks, 0x17}}, "\33[5;10H\33[44m            "},
    {"blanks erased", {}, {{10, 5, TwelveBlanks, 0x17}}, "\33[5;10H\33[44m\33[12X", ColourMode::Sixteen,
     {.erase = true}},
    {"blanks erased and moved over", {}, {{10, 5, TwelveBlanks, 0x17}, {22, 5, "z", 0x17}},
     "\33[5;10H\33[44m\33[12X\33[12Cz", ColourMode::Sixteen, {.erase = true}},
    {"a few blanks are written rather than erased", {}, {{10, 5, "   ", 0x17}}, "\33[5;10H\33[44m   ",
     ColourMode::Sixteen, {.erase = true}},
    {"reversed blanks are never erased", {}, {{10, 5, TwelveBlanks, 0x70}}, "\33[5;10H\33[7m            ",
     ColourMode::None, {.erase = true}},
    {"blanks repeated", {}, {{10, 5, TwelveBlanks, 0x17}}, "\33[5;10H\33[44m \33[11b", ColourMode::Sixteen,
     {.repeat = true}},
    {"unchanged cells inside a repeat", {{12, 5, "="}}, {{10, 5, "========"}}, "\33[5;10H=\33[7b", ColourMode::Sixteen,
     {.repeat = true}},
    {"only ASCII is repeated", {}, {{10, 5, "\xCD\xCD\xCD"}}, "\33[5;10H\u2550\u2550\u2550", ColourMode::Sixteen,
     {.repeat = true}},
    {"eight colours: bright is bold", {}, {{10, 5, "a", 0x0E}, {11, 5, "b", 0x06}}, "\33[5;10H\33[1;33ma\33[22mb",
     ColourMode::Eight},
    {"black and white: bold, dim, reverse", {}, {{10, 5, "a", 0x0F}, {11, 5, "b", 0x08}, {12, 5, "c", 0x70}},
     "\33[5;10H\33[1ma\33[0;2mb\33[0;7mc", ColourMode::None},
};

TEST(FrameEncoder, SendsOnlyTheChangedCells) {
  for (const EncodeCase& c : EncodeCases) {
    TerminalPicture picture = PictureOf(ScreenWith(c.shown), c.mode);
    const Screen frame = ScreenWith(c.frame);
    EXPECT_EQ(EncodeFrame(picture, frame, c.mode, CapabilitiesWith(c.offers)), c.expected) << c.name;
    EXPECT_EQ(EncodeFrame(picture, frame, c.mode, CapabilitiesWith(c.offers)), "") << c.name << ", sent twice";
  }
}

TEST(FrameEncoder, AVisibleCursorGoesBackAfterTheCells) {
  Screen frame = ScreenWith({{10, 5, "a"}});
  frame.cursorShape = CursorShape::Underline;
  frame.cursorX = 20;
  frame.cursorY = 5;
  TerminalPicture picture = PictureOf(ScreenWith({}), ColourMode::Sixteen);
  picture.visibility = CursorVisibility::Normal;
  picture.style = CursorShape::Underline;
  // After "a" the cursor is at column 11, so moving nine columns right puts it on the frame's
  // cursor at column 20.
  EXPECT_EQ(EncodeFrame(picture, frame, ColourMode::Sixteen, CapabilitiesWith({})), "\33[5;10Ha\33[9C");
  EXPECT_EQ(EncodeFrame(picture, frame, ColourMode::Sixteen, CapabilitiesWith({})), "");
  frame.cursorX = 21;
  EXPECT_EQ(EncodeFrame(picture, frame, ColourMode::Sixteen, CapabilitiesWith({})), "\33[C") << "only the move";
}

// After a clear nothing is known: every cell is sent, from the top left and
// from a reset; here each row of blanks costs a move and an erase.
TEST(FrameEncoder, AWholeFrameWhenNothingIsKnown) {
  // A default picture knows nothing of the terminal's contents, pen or cursor.
  TerminalPicture picture;
  const std::string sent =
      EncodeFrame(picture, ScreenWith({{1, 1, "a"}}), ColourMode::Sixteen, CapabilitiesWith({.erase = true}));
  // Row 1 is homed, the pen is reset to grey on black, "a" is written and the other 79 cells are
  // erased. The erase leaves the cursor at column 2, so row 2 needs a carriage return after its
  // line feed; later rows already start at column 1.
  std::string expected = "\33[H\33[0;37;40ma\33[79X\n\r\33[80X";
  for (int row = 3; row <= ScreenHeight; ++row) expected += "\n\33[80X";
  EXPECT_EQ(sent, expected + "\33[?25l");
}
}  // namespace
