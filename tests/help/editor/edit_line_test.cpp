/*
 * Drives EditLine, the one-row editor, through EditField descriptions of the 80-column
 * command-line field and the three-digit page-length field. Each test queues keys on the headless
 * terminal and calls EditLine, which reads keys until RETURN, ESCAPE or a saving F10. The test
 * then checks the screen captured at each key read, the cursor, the bell count, the key returned
 * and the line it leaves. Other tests cover the hint strip the editor draws and takes away, a
 * field drawn straight onto the screen, and paste mode, which must be off whichever way the edit
 * ends.
 */
#include "help/editor/edit_line.h"

#include <gtest/gtest.h>

#include "console/console_services.h"
#include "console/toolkit.h"
#include "editor_fixture.h"
#include "help/editor/command_line_editor.h"

namespace {

// Longer than the 80-column field so that scrolling shows. Sample repeats a 36-character cycle, so
// each position in these strings can be told apart.
const std::string S85 = Sample(85);
const std::string S200 = Sample(200);
const std::string S240 = Sample(240);
// An empty 80-column field as FieldText shows it.
const std::string Dots80(80, '.');

// One command-line case. Its keys are followed by RETURN, and the shown field and cursor are read
// from the frame captured at that RETURN.
struct EditCase {
  const char* what;
  std::string line;    // on entry
  KeyList keys;        // then RETURN
  std::string shown;   // the field before the RETURN
  int cursorColumn;
  int bells;
  std::string result;  // the line after the RETURN
};

// The window keeps the cursor in view, with the cursor sitting on the empty cell after the text.
// Typing 85 characters leaves 79 visible before column 80, so S85.substr(6) is shown. From Home,
// Ctrl-Right reaches column 80, and Right then shows the next 80 characters with the cursor in
// column 1. A 240-character line refuses any insert but allows overwrite. A move that cannot
// happen, an unknown key, code 255 or Key::None each costs one bell, so the eight refused keys on
// an empty line ring 8.
const EditCase CommandLineCases[] = {
    {"empty line", "", {}, Dots80, 1, 0, ""},
    {"79 typed", "", Chars(Sample(79)), Sample(79) + ".", 80, 0, Sample(79)},
    {"the 80th scrolls", "", Chars(Sample(80)), Sample(80).substr(1) + ".", 80, 0, Sample(80)},
    {"85 typed", "", Chars(S85), S85.substr(6) + ".", 80, 0, S85},
    {"85 then Home", "", Chars(S85) + Keys({Key::Home}), S85.substr(0, 80), 1, 0, S85},
    {"85, Home, End", "", Chars(S85) + Keys({Key::Home, Key::End}), S85.substr(6) + ".", 80, 0, S85},
    {"200 on entry", S200, {}, S200.substr(121) + ".", 80, 0, S200},
    {"Ctrl-Left to the field start", S200, Keys({Key::CtrlLeft}), S200.substr(121) + ".", 1, 0, S200},
    {"Ctrl-Left at the field start", S200, Keys({Key::Home, Key::CtrlLeft}), S200.substr(0, 80), 1, 1, S200},
    {"Ctrl-Right to the field end", S200, Keys({Key::Home, Key::CtrlRight}), S200.substr(0, 80), 80, 0, S200},
    {"Ctrl-Right at the field end", S200, Keys({Key::Home, Key::CtrlRight, Key::CtrlRight}), S200.substr(0, 80), 80,
     1, S200},
    {"Ctrl-Right to the text end", "abc", Keys({Key::Home, Key::CtrlRight}), "abc" + Dots80.substr(3), 4, 0, "abc"},
    {"Right jumps a field", S200, Keys({Key::Home, Key::CtrlRight, Key::Right}), S200.substr(80, 80), 1, 0, S200},
    {"Left jumps back", S200, Keys({Key::Home, Key::CtrlRight, Key::Right, Key::Left}), S200.substr(0, 80), 80, 0,
     S200},
    {"Backspace at the field start", S200, Keys({Key::Home, Key::CtrlRight, Key::Right, Key::Backspace}),
     S200.substr(0, 79) + S200[80], 80, 0, S200.substr(0, 79) + S200.substr(80)},
    {"240: insert refused", S240, Chars("x"), S240.substr(161) + ".", 80, 1, S240},
    {"240: overwrite replaces", S240, Keys({Key::Insert, Key::Home}) + Chars("x"), "x" + S240.substr(1, 79), 2, 0,
     "x" + S240.substr(1)},
    {"240: overwrite past the end", S240, Keys({Key::Insert}) + Chars("x"), S240.substr(161) + ".", 80, 1, S240},
    {"Right to the end of a full line stays in the last column", S240,
     Keys({Key::Home, Key::CtrlRight, Key::Right, Key::CtrlRight, Key::Right, Key::CtrlRight, Key::Right}),
     S240.substr(161) + ".", 80, 0, S240},
    {"insert in the middle", "ac", Keys({Key::Left}) + Chars("b"), "abc" + Dots80.substr(3), 3, 0, "abc"},
    {"overwrite in the middle", "abc", Keys({Key::Insert, Key::Home}) + Chars("xy"), "xyc" + Dots80.substr(3), 3, 0,
     "xyc"},
    {"Delete", "abc", Keys({Key::Home, Key::Delete}), "bc" + Dots80.substr(2), 1, 0, "bc"},
    {"Backspace", "abc", Keys({Key::Backspace}), "ab" + Dots80.substr(2), 3, 0, "ab"},
    {"refused at the ends", "",
     Keys({Key::Left, Key::Right, Key::Home, Key::End, Key::Delete, Key::Backspace, Key::CtrlLeft, Key::CtrlRight}),
     Dots80, 1, 8, ""},
    {"keys of no meaning", "", Keys({Key::F1, Key::Up, Key::PgDn, Key::F9}), Dots80, 1, 4, ""},
    {"characters above 127", "", Chars("\x94\xc4"), "\x94\xc4" + Dots80.substr(2), 3, 0, "\x94\xc4"},
    {"control characters and Tab", "", Chars("\x01\x09\x1f"), "\x01\x09\x1f" + Dots80.substr(3), 4, 0,
     "\x01\x09\x1f"},
    {"code 255, and a character with no code-page-437 form", "", Chars("\xff") + Keys({Key::None}), Dots80, 1, 2,
     ""},
};

using EditLineTest = EditorTest;

// The bells and frames are reset for each case, so LastFrame is the picture at this case's RETURN.
TEST_F(EditLineTest, CommandLineKeys) {
  for (const EditCase& c : CommandLineCases) {
    terminal.bells = 0;
    terminal.framesAtKeyReads.clear();
    Arrive(c.keys + Keys({Key::Return}));
    std::string line = c.line;
    KeyCode key = 0;
    EditLine(CommandLineField(), key, line);
    EXPECT_EQ(FieldText(LastFrame(), 1, 80, 2), c.shown) << c.what;
    EXPECT_EQ(LastFrame().cursorX, c.cursorColumn) << c.what;
    EXPECT_EQ(LastFrame().cursorY, 2) << c.what;
    EXPECT_EQ(terminal.bells, c.bells) << c.what;
    EXPECT_EQ(key, Key::Return) << c.what;
    EXPECT_EQ(line, c.result) << c.what;
  }
}

// One way out of the editor: the keys typed after the line "old", whether F10 saves, the key
// EditLine hands back, the line left, and the bells.
struct EndCase {
  KeyList keys;
  bool f10Saves;
  KeyCode key;
  std::string line;
  int bells;
};

// F10 saves and reports RETURN only when f10Saves is set. Otherwise F10 is refused with a beep and
// the following ESCAPE restores "old".
const EndCase EndCases[] = {
    {Chars("new") + Keys({Key::Return}), true, Key::Return, "oldnew", 0},
    {Chars("new") + Keys({Key::F10}), true, Key::Return, "oldnew", 0},
    {Chars("new") + Keys({Key::Escape}), true, Key::Escape, "old", 0},
    {Chars("new") + Keys({Key::F10, Key::Escape}), false, Key::Escape, "old", 1},
    {Chars("\xc4") + Keys({Key::Return}), true, Key::Return, "old\xc4", 0},  // '─' typed is not F10
};

TEST_F(EditLineTest, ReturnAndF10KeepTheTextAndEscapeDropsIt) {
  for (const EndCase& c : EndCases) {
    terminal.bells = 0;
    Arrive(c.keys);
    EditField field = CommandLineField();
    field.f10Saves = c.f10Saves;
    std::string line = "old";
    KeyCode key = 0;
    EditLine(field, key, line);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(terminal.bells, c.bells);
  }
}

// F1, Left on an empty line and code 255 each beep in the table above. With field.sound false,
// none of them does.
TEST_F(EditLineTest, RefusedKeysAreSilentWithTheSoundOff) {
  Arrive(Keys({Key::F1, Key::Left}) + Chars("\xff") + Keys({Key::Escape}));
  EditField field = CommandLineField();
  field.sound = false;
  std::string line;
  KeyCode key = 0;
  EditLine(field, key, line);
  EXPECT_EQ(terminal.bells, 0);
}

// The underline cursor marks insert mode and the block marks overwrite. The frames show three
// Inserts alternating the shape, and the second EditLine starting with the underline again even
// though the first one ended in overwrite. Between the two calls the cursor is hidden.
TEST_F(EditLineTest, InsertTogglesTheCursorAndEveryEditStartsInInsertMode) {
  Arrive(Keys({Key::Insert, Key::Insert, Key::Insert, Key::Return, Key::Return}));
  std::string line;
  KeyCode key = 0;
  EditLine(CommandLineField(), key, line);
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Hidden);
  EditLine(CommandLineField(), key, line);
  std::vector<CursorShape> shapes;
  for (const Screen& frame : terminal.framesAtKeyReads) shapes.push_back(frame.cursorShape);
  EXPECT_EQ(shapes, (std::vector<CursorShape>{CursorShape::Underline, CursorShape::Block, CursorShape::Underline,
                                              CursorShape::Block, CursorShape::Underline}));
}

// The hint is centred on row 1, with 11 + 58 + 11 = 80 columns, and the field uses row 2. After
// the edit both rows show their earlier cells again and the cursor is back on row 5, in column 1.
TEST_F(EditLineTest, TheStripShowsTheHintAndGivesTheRowsBack) {
  WriteAt(1, 1, 7, 0, "row one");
  WriteAt(1, 2, 7, 0, "row two");
  MoveCursor(30, 5);
  PresentScreen();
  const Screen before = terminal.shown;
  Arrive(Chars("TWYNE") + Keys({Key::Return}));
  std::string line;
  KeyCode key = 0;
  EditLine(CommandLineField(), key, line);
  const Screen& editing = terminal.framesAtKeyReads.front();
  EXPECT_EQ(FieldText(editing, 1, 80, 1),
            std::string(11, ' ') + "ESCAPE quits without saving, RETURN or F10 saves and exits" + std::string(11, ' '));
  EXPECT_EQ(CellAt(editing, 12, 1).attr, Attribute(CommandLineField().hintFg, CommandLineField().hintBg));
  EXPECT_EQ(CellAt(editing, 1, 2).attr, Attribute(CommandLineField().textFg, CommandLineField().textBg));
  EXPECT_EQ(editing.cursorX, 1);
  EXPECT_EQ(editing.cursorY, 2);
  PresentScreen();
  EXPECT_EQ(terminal.shown.cells, before.cells);
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 5);
  EXPECT_EQ(line, "TWYNE");
}

// A 30-character hint over a 20-column field makes the strip 30 columns wide, from column 41 to
// 70. The ten cells beyond the field on row 2 are blank and in the hint's colours.
TEST_F(EditLineTest, AHintLongerThanTheFieldWidensTheWindow) {
  const std::string hint(30, 'h');
  EditField field = CommandLineField();
  field.x1 = 41;
  field.x2 = 60;
  field.hint = hint;
  Arrive(Keys({Key::Escape}));
  std::string line;
  KeyCode key = 0;
  EditLine(field, key, line);
  const Screen& editing = terminal.framesAtKeyReads.front();
  EXPECT_EQ(FieldText(editing, 41, 70, 1), hint);
  EXPECT_EQ(FieldText(editing, 41, 70, 2), std::string(20, '.') + std::string(10, ' '));
  EXPECT_EQ(CellAt(editing, 70, 2).attr, Attribute(field.hintFg, field.hintBg));
}

// 'a', F10 (PageLengthField does not set f10Saves) and '4' (past the three-character limit) are
// refused, so only "123" is kept.
TEST_F(EditLineTest, PageLengthTakesThreeDigitsOnly) {
  MoveCursor(20, 13);
  Arrive(Chars("a1") + Keys({Key::F10}) + Chars("234") + Keys({Key::Return}));
  std::string line;
  KeyCode key = 0;
  EditLine(PageLengthField(), key, line);
  EXPECT_EQ(line, "123");
  EXPECT_EQ(key, Key::Return);
  EXPECT_EQ(terminal.bells, 3);  // the letter, F10 and the fourth digit
  EXPECT_EQ(FieldText(terminal.framesAtKeyReads.front(), 61, 65, 13), " ... ");
  // The field shows the text from the cursor's side, as a scrolled line does.
  EXPECT_EQ(FieldText(LastFrame(), 62, 64, 13), "23.");
  EXPECT_EQ(LastFrame().cursorX, 64);
  // Drawn straight onto the screen: it stays, and the line end takes the
  // cursor to the next row.
  EXPECT_EQ(FieldText(TheScreen(), 62, 64, 13), "23.");
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 14);
}

// The hint row is drawn on the screen: the 34-character hint is centred in columns 16 to 65,
// starting at 16 + (50 - 34) / 2 = 24. This pushes the field and the cursor down to row 15.
TEST_F(EditLineTest, AHintRowOnTheScreenMovesTheCursorDown) {
  EditField field = PageLengthField();
  field.x1 = 16;
  field.x2 = 65;
  field.y = 14;
  field.hint = "Error opening file, please reenter";
  MoveCursor(1, 14);
  Arrive(Keys({Key::Escape}));
  std::string line = "name";
  KeyCode key = 0;
  EditLine(field, key, line);
  EXPECT_EQ(FieldText(TheScreen(), 24, 57, 14), "Error opening file, please reenter");
  EXPECT_EQ(FieldText(TheScreen(), 16, 20, 15), "name.");
  EXPECT_EQ(CursorRow(), 15);
  EXPECT_EQ(line, "name");
}

// One paste: the field, the text pasted, the line expected and the bells.
struct PasteCase {
  EditField field;
  std::string pasted;
  std::string line;
  int bells;
};

// Line-end characters inside a paste are dropped without a beep. Refused characters beep as if
// typed: '\xff' in the first case, and 'x' and the fourth digit in the second.
const PasteCase PasteCases[] = {
    {CommandLineField(), "TWYNE a\r\nb \xff/K", "TWYNE ab /K", 1},
    {PageLengthField(), "1x2\n34", "123", 2},
};

// The count of false entries is zero, so paste mode was on at every key read during the edit, and
// it is off again once EditLine returns.
TEST_F(EditLineTest, PastedTextGoesInAsTypedAndALineEndDoesNotEndTheEdit) {
  for (const PasteCase& c : PasteCases) {
    terminal.bells = 0;
    terminal.pasteModeAtKeyReads.clear();
    Paste(terminal, c.pasted);
    Arrive(Keys({Key::Return}));
    std::string line;
    KeyCode key = 0;
    EditLine(c.field, key, line);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(terminal.bells, c.bells);
    EXPECT_EQ(std::count(terminal.pasteModeAtKeyReads.begin(), terminal.pasteModeAtKeyReads.end(), false), 0);
    EXPECT_FALSE(terminal.pasteMode);
  }
}

// Every ending key turns paste mode off. It is also off when EditLine is left by the exception
// thrown when no key is queued.
TEST_F(EditLineTest, PasteModeEndsOnEveryWayOut) {
  for (KeyCode end : {Key::Return, Key::Escape, Key::F10}) {
    Arrive(Keys({end}));
    std::string line;
    KeyCode key = 0;
    EditLine(CommandLineField(), key, line);
    EXPECT_FALSE(terminal.pasteMode);
  }
  std::string line;
  KeyCode key = 0;
  EXPECT_ANY_THROW(EditLine(CommandLineField(), key, line));  // no key comes
  EXPECT_FALSE(terminal.pasteMode);
}

}  // namespace
