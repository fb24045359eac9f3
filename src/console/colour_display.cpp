/*
 * An empty NO_COLOR counts as unset, so colour stays on.
 */
#include "console/colour_display.h"

bool ColourDisplayWanted(int terminalColours, const char* noColour) {
  const bool colourRefused = noColour != nullptr && noColour[0] != '\0';
  return terminalColours >= 8 && !colourRefused;
}
