#pragma once
// Writes a picture of palette colours as a PNG file (colour type 3, eight
// bits a pixel), compressed with zlib.
#include <cstdint>
#include <string>
#include <vector>

#include "terminal_palette.h"

struct PalettePicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;          // at most 256 colours
  std::vector<std::uint8_t> pixels;  // row by row, one palette index each
};

bool WritePng(const PalettePicture& picture, const std::string& path);
