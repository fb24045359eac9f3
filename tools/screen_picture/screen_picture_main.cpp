// screen_picture FONT CAPTURE PICTURE: draws a terminal capture taken with
// `tmux capture-pane -e -p -N` (80 x 25 cells) in a console font as a PNG
// file, the way a PC's VGA text screen shows it.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "png_file.h"
#include "psf_font.h"
#include "styled_capture.h"

namespace {

constexpr int Columns = 80;
constexpr int Rows = 25;

// A VGA text cell is nine dots wide: the ninth repeats the eighth for the
// line-drawing and block characters, so that lines join, and is blank for
// the rest.
bool JoinsNextCell(char32_t c) { return c >= 0x2500 && c <= 0x259F; }

struct Drawing {
  PalettePicture picture;
  std::map<Rgb, std::uint8_t> indexOf;

  std::uint8_t Index(Rgb colour) {
    const auto [at, added] = indexOf.emplace(colour, static_cast<std::uint8_t>(picture.palette.size()));
    if (added) picture.palette.push_back(colour);
    return at->second;
  }
};

PalettePicture Draw(const CellGrid& grid, const PsfFont& font) {
  const int cellWidth = font.width == 8 ? 9 : font.width;
  Drawing d;
  d.picture.width = grid.columns * cellWidth;
  d.picture.height = grid.rows * font.height;
  d.picture.pixels.assign(static_cast<std::size_t>(d.picture.width) * d.picture.height, 0);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const PictureCell& cell = grid.cells[row * grid.columns + column];
      const int glyph = GlyphFor(font, cell.glyph);
      const std::uint8_t ink = d.Index(cell.foreground), paper = d.Index(cell.background);
      for (int y = 0; y < font.height; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
          const int dotX = x < font.width ? x : JoinsNextCell(cell.glyph) ? font.width - 1 : -1;
          const bool set = dotX >= 0 && PixelSet(font, glyph, dotX, y);
          d.picture.pixels[static_cast<std::size_t>(row * font.height + y) * d.picture.width + column * cellWidth + x] =
              set ? ink : paper;
        }
      }
    }
  }
  return d.picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: screen_picture FONT.psf[.gz] CAPTURE.txt PICTURE.png\n");
    return 2;
  }
  const std::optional<PsfFont> font = LoadPsfFont(argv[1]);
  if (!font) {
    std::fprintf(stderr, "screen_picture: %s is not a console font (PSF 1 or 2)\n", argv[1]);
    return 1;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "screen_picture: cannot read %s\n", argv[2]);
    return 1;
  }
  std::stringstream capture;
  capture << in.rdbuf();
  const CellGrid grid = ReadStyledCapture(capture.str(), Columns, Rows);
  for (const PictureCell& cell : grid.cells)
    if (font->glyphOf.find(cell.glyph) == font->glyphOf.end())
      std::fprintf(stderr, "screen_picture: the font has no U+%04X\n", static_cast<unsigned>(cell.glyph));
  if (!WritePng(Draw(grid, *font), argv[3])) {
    std::fprintf(stderr, "screen_picture: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
