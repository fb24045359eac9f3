/*
 * Runs HelpMainLoop on keys queued with timed arrivals, each run ended by an Escape, and checks
 * the topic under the selection bar, the bells rung and the frames captured when keys are read.
 * The cases cover bar movement and wrapping, refused keys, the F3 sound toggle and its pause, Alt
 * keys arriving as high bytes, and the refusal of F1 and F10 when command entry is off.
 */
#include "help/session/help_main_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "help/colours/colour_scheme.h"
#include "session_fixture.h"

namespace {

using MainLoop = SessionTest;

// The keys of one run, the topic the bar must end on, and how many bells the refusals ring.
struct LoopCase {
  std::vector<KeyCode> keys;
  int topic;  // under the bar at the end
  int bells;
};

// A key code with no meaning at the menu, so it is refused with one bell.
constexpr KeyCode MouseLeftButton = 133;

// Home or PgUp at the first topic, and End or PgDn at the last, are refused with a bell. Down from
// the last topic wraps to 1.
const LoopCase LoopCases[] = {
    {{Key::Home}, 1, 1},
    {{Key::PgUp}, 1, 1},
    {{Key::End, Key::End}, 27, 1},
    {{Key::End, Key::PgDn}, 27, 1},
    {{Key::F3, Key::Home, Key::PgUp}, 1, 0},           // sound off: silent refusals
    {{Key::F3, Key::F3, Key::Home}, 1, 2},             // " Beep on " beeps, then Home
    {{Key::Up}, 27, 0},
    {{Key::End, Key::Down}, 1, 0},
    {{'w', Key::Right}, 1, 0},
    {{Key::Left}, 21, 0},
    {{Key::Tab, Key::Space, Key::Backspace, Key::ShiftTab}, 1, 0},
    {{Key::PgDn, Key::PgDn, Key::PgUp}, 8, 0},
    {{'z', 'Z'}, 1, 0},                                 // the current topic's hot key
    {{'b', '6', '&'}, 25, 0},
    {{'9'}, 1, 1},
    {{Key::F7}, 1, 1},
    {{MouseLeftButton}, 1, 1},
    {{Key::F10, Key::Escape}, 1, 0},  // ESCAPE leaves the editor
};

// The bell count and key queue are reset for each case. The case's keys are queued first, then the
// Escape that ends the loop.
TEST_F(MainLoop, MovesTheBarAndBeepsAtRefusedKeys) {
  for (const LoopCase& c : LoopCases) {
    terminal.bells = 0;
    terminal.timedKeys.clear();
    for (KeyCode key : c.keys) Arrive({key});
    Arrive({Key::Escape});
    TypeAhead();
    HelpMainLoop(session);
    EXPECT_EQ(session.currentTopic, c.topic) << "first key " << int(c.keys.front());
    EXPECT_EQ(terminal.bells, c.bells) << "first key " << int(c.keys.front());
  }
}

// Alt-X leaves the loop and reports Escape as the last key, with the bar still on topic 2 where
// Down moved it.
TEST_F(MainLoop, AltXEndsTheSession) {
  Arrive({Key::Down, Key::AltX});
  TypeAhead();
  HelpMainLoop(session);
  EXPECT_EQ(session.lastKeyCode, Key::Escape);
  EXPECT_EQ(session.currentTopic, 2);
}

// '¡' is typed with code 173, Alt-X's; '─' with 196, F10's.
TEST_F(MainLoop, TypedCharactersAboveAsciiAreNoCommands) {
  // Each typed code shares its number with a command key, yet it must neither move the bar nor
  // act. It only rings the bell for an unknown key.
  for (KeyCode typed : {KeyCode{173}, KeyCode{196}, KeyCode{208}}) {
    terminal.bells = 0;
    terminal.timedKeys.clear();
    terminal.timedKeys.emplace_back(terminal.clock + 1000, QueuedKey(typed, true));
    Arrive({Key::Escape});
    TypeAhead();
    HelpMainLoop(session);
    EXPECT_EQ(session.currentTopic, 1) << int(typed);
    EXPECT_EQ(terminal.bells, 1) << int(typed) << " is refused, as a key no set holds";
  }
}

// A terminal that sets the eighth bit for Alt sends Alt-X as ø (no
// code-page-437 form) and Alt-I as é: at the menu they are those Alt keys,
// not characters typed.
TEST_F(MainLoop, AMetaByteIsItsAltKey) {
  // The high byte 130 arrives paired with Alt-I, and a key with no code arrives paired with Alt-X.
  // The loop must act on the Alt key in each pair.
  constexpr KeyCode AltI = 151;
  terminal.timedKeys.emplace_back(terminal.clock + 1000, QueuedKey(130, true, AltI));
  terminal.timedKeys.emplace_back(terminal.clock + 2000, QueuedKey(Key::None, true, Key::AltX));
  TypeAhead();
  HelpMainLoop(session);
  EXPECT_EQ(session.lastKeyCode, Key::Escape) << "Alt-X left";
  EXPECT_EQ(terminal.bells, 1) << "Alt-I means nothing here";
}

// Between the frames before and after Down, only columns 3 to 21 of rows 12 and 13 may differ. The
// old label goes back to menu colours, and the new one gets the selection bar.
TEST_F(MainLoop, OnlyTheOldAndNewLabelsChangeInTheMenu) {
  RunLoop({Key::Down});
  const Screen& before = terminal.framesAtKeyReads[0];
  const Screen& after = terminal.framesAtKeyReads[1];
  const ColourScheme& c = TheColourScheme;
  for (int y = 1; y <= 18; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const bool label = x >= 3 && x <= 21 && (y == 12 || y == 13);
      if (!label) {
        EXPECT_EQ(CellAt(before, x, y), CellAt(after, x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(CellAt(after, 3, 12).attr, Attribute(c.helpMenuTextForeground, c.helpMenuTextBackground));
  EXPECT_EQ(CellAt(after, 3, 13).attr, Attribute(c.helpMenuHighlight, c.helpMenuSelectionBar));
  EXPECT_EQ(Picture(after, 3, 21, 13), " ^C/BREAK          ");
}

// The clock here counts milliseconds, so the box stays up for 700 after F3 is pressed. Turning
// sound off rings no bell.
TEST_F(MainLoop, F3ShowsTheSoundForSevenTenthsOfASecond) {
  Arrive({Key::F3});
  const std::int64_t pressed = terminal.timedKeys.back().first;
  Arrive({Key::Escape});
  TypeAhead();
  HelpMainLoop(session);
  EXPECT_EQ(Picture(terminal.frameAtLastPause, 35, 46, 13), "\xBA Beep off \xBA");
  EXPECT_EQ(terminal.clockAfterLastPause - pressed, 700);
  EXPECT_EQ(terminal.bells, 0);
  EXPECT_FALSE(SoundOn);
  // The box has gone when the next key is read.
  EXPECT_EQ(terminal.framesAtKeyReads[1].cells, terminal.framesAtKeyReads[0].cells);
}

// This runs once with sound on and once with it off. Each of F1 and F10 shows the refusal, and the
// 'q' after it is used up as the key that dismisses it. Sound on rings one bell for each refusal,
// and once the message is gone the screen matches the frame from before it.
TEST_F(MainLoop, WithoutCommandEntryF1AndF10AreRefusedUntilAKeyIsPressed) {
  const char* refusal = " To use F1/F10, restart without any parameters.  Press any key to continue. ";
  for (bool sound : {true, false}) {
    session.commandEntryAllowed = false;
    terminal.bells = 0;
    terminal.framesAtKeyReads.clear();
    if (!sound) Arrive({Key::F3});
    // 'q' would select Quiet if the message did not take it.
    Arrive({Key::F10, 'q', Key::F1, 'q'});
    Arrive({Key::Escape});
    TypeAhead();
    HelpMainLoop(session);
    const auto& frames = terminal.framesAtKeyReads;
    const Screen& message = frames[frames.size() - 4];
    EXPECT_EQ(Picture(message, 3, 78, 13), refusal);
    EXPECT_EQ(Picture(message, 2, 79, 12)[0], '\xC9');  // a double frame
    EXPECT_EQ(terminal.bells, sound ? 2 : 0);
    EXPECT_EQ(session.currentTopic, 1);
    EXPECT_EQ(frames.back().cells, frames[frames.size() - 5].cells);
  }
}

}  // namespace
