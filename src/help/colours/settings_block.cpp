#include "help/colours/colour_scheme.h"
#include "help/colours/factory_colours.h"

// Constant-initialised, writable and with non-zero values, in a data section
// of its own that the linker gathers with the program's initialised data: so
// its 43 bytes stand in the program file, in a segment loaded unchanged at a
// fixed place, where the colour save finds and rewrites them.
[[gnu::used, gnu::section(".data.twynepro_settings")]] constinit SettingsBlock TheSettingsBlock{
    FactoryColours, {}, 0};

SettingsBlock TheBlockInProgramFile{};

void InitialiseColoursOnFirstRun() {
  TheBlockInProgramFile = TheSettingsBlock;
  if (TheSettingsBlock.coloursInitialised != 0) return;
  TheSettingsBlock.coloursInitialised = 1;
  TheSettingsBlock.savedColours = TheSettingsBlock.defaultColours;
}
