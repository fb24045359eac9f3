/*
 * Copies the saved colour table byte for byte into the live ColourScheme, first mapping every
 * entry to black and white when the display has no colour. The static_assert ties the sizes of the
 * two layouts.
 */
#include <cstring>

#include "console/console_state.h"
#include "help/colours/colour_scheme.h"

ColourScheme TheColourScheme{};

void ApplyColourScheme() {
  ColourTable& saved = TheSettingsBlock.savedColours;
  if (!TheConsoleState.ColourDisplay)
    for (int n = 1; n <= ColourEntries; ++n) MonochromeColour(saved, n);
  static_assert(sizeof(TheColourScheme) == sizeof(saved));
  std::memcpy(&TheColourScheme, saved.data(), sizeof(TheColourScheme));
}
