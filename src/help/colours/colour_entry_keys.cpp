/*
 * Gives the colour editor's next selected entry and next colour as pure integer steps, wrapping at
 * both ends.
 */
#include "help/colours/colour_entry_keys.h"

namespace {
bool InLeftColumn(int q) { return q <= EntriesPerColumn; }

int Wrapped(int q) {
  if (q < 1) return EditableEntries;
  if (q > EditableEntries) return 1;
  return q;
}
}  // namespace

int MoveColourEntry(int q, KeyCode key) {
  switch (key) {
    case Key::Up: return Wrapped(q - 1);
    case Key::Down: return Wrapped(q + 1);
    // Right reads the rows like lines of text: across, then on to the next row.
    case Key::Right:
      // In the left column q moves to q + 8 on the same row. In the right column it moves to the
      // next row's left entry, q - 7. For example 3 gives 11, 11 gives 4 and 16 gives 1.
      if (q == EditableEntries) return 1;
      return InLeftColumn(q) ? q + EntriesPerColumn : q - (EntriesPerColumn - 1);
    case Key::Left:
      if (q == 1) return EditableEntries;
      // The mirror of Right: 4 gives 11 on the row above, 12 gives 4 and 1 gives 16.
      return InLeftColumn(q) ? q + (EntriesPerColumn - 1) : q - EntriesPerColumn;
    default: return q;
  }
}

std::uint8_t StepColour(int q, std::uint8_t colour, bool colourDisplay) {
  constexpr std::uint8_t LightGrey = 7;
  // On black and white, a foreground steps 0, 7, 8, 15, 0 (+7, +1, +7, then past 15). A background
  // steps 0, 7, 0, since 7 + 1 passes its highest, 7.
  const int step = colourDisplay || colour == LightGrey ? 1 : 7;
  const int highest = q >= FirstBackgroundEntry ? 7 : 15;
  const int next = colour + step;
  // Passing the highest colour wraps back to black, 0.
  return static_cast<std::uint8_t>(next > highest ? 0 : next);
}
