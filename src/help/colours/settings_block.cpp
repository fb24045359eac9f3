#include "help/colours/colour_scheme.h"
#include "help/colours/factory_colours.h"

// Constant-initialised and kept even though nothing may read it directly, so
// that its 43 bytes stand in the program file's initialised data, where the
// colour save finds and rewrites them.
[[gnu::used]] constinit SettingsBlock TheSettingsBlock{FactoryColours, {}, 0};

void InitialiseColoursOnFirstRun() {
  if (TheSettingsBlock.coloursInitialised != 0) return;
  TheSettingsBlock.coloursInitialised = 1;
  TheSettingsBlock.savedColours = TheSettingsBlock.defaultColours;
}
