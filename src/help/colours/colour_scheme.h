#pragma once
// The colour scheme every screen draws with, the settings block stored in
// the program image, and the black-and-white mapping.
#include <array>
#include <cstdint>

// The 21 entries in their fixed order; 1-16 are editable, 17-21 fixed.
struct ColourScheme {
  std::uint8_t popUpBoxTextForeground;
  std::uint8_t popUpBoxBorder;
  std::uint8_t lowerBoxTextForeground;
  std::uint8_t lowerBoxBorder;
  std::uint8_t syntaxMessageForeground;
  std::uint8_t helpUseTextForeground;
  std::uint8_t helpMenuTextForeground;
  std::uint8_t helpMenuHighlight;
  std::uint8_t editorTextForeground;
  std::uint8_t editorTextBackground;
  std::uint8_t popUpBoxTextBackground;
  std::uint8_t lowerBoxTextBackground;
  std::uint8_t syntaxMessageBackground;
  std::uint8_t helpUseTextBackground;
  std::uint8_t helpMenuTextBackground;
  std::uint8_t helpMenuSelectionBar;
  std::uint8_t titleBackground;
  std::uint8_t reservedColour;
  std::uint8_t noticeBackground;
  std::uint8_t titleForeground;
  std::uint8_t noticeForeground;
};
static_assert(sizeof(ColourScheme) == 21);

constexpr int ColourEntries = 21;
// A colour table of entries 1..21, as the editor and the mapping see it;
// reach entry n with Entry(table, n).
using ColourTable = std::array<std::uint8_t, ColourEntries>;

// Stored as initialised data inside the program file, so that its bytes in
// the file are the values the program starts with.
struct SettingsBlock {
  ColourTable defaultColours;
  ColourTable savedColours;
  std::uint8_t coloursInitialised;
};
static_assert(sizeof(SettingsBlock) == 43);

extern SettingsBlock TheSettingsBlock;
// What the program file holds at the block's place as far as this run knows:
// the block as loaded, before the first-run copy changed it, and after a
// save the block written.
extern SettingsBlock TheBlockInProgramFile;
extern ColourScheme TheColourScheme;  // the live table all drawing reads

// Entry n (1..21) of a table.
inline std::uint8_t& Entry(ColourTable& t, int n) { return t[n - 1]; }
inline std::uint8_t Entry(const ColourTable& t, int n) { return t[n - 1]; }

// Notes the block as loaded; on the first run copies the defaults into the
// saved colours (memory only).
void InitialiseColoursOnFirstRun();
void ApplyColourScheme();
void MonochromeColour(ColourTable& table, int entry);
