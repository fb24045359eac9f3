/*
 * Turns a tmux capture with escape sequences into a grid of cells, each a character with resolved
 * ink and paper colours. ReadStyledCapture walks the text once: a CSI sequence goes through
 * ReadCsi and, when it ends in 'm', ApplySgr updates a Pen; a newline moves to the next row; other
 * bytes are decoded as UTF-8 and stored with the pen's colours by CellOf. The pen keeps colours as
 * the terminal was told them, and CellOf resolves them through PaletteColour, applying bold
 * brightening and reverse.
 */
#include "styled_capture.h"

#include <cstddef>
#include <optional>

namespace {

// Palette numbers for the terminal's default colours, used when a Colour is plain.
constexpr int PlainForeground = 7;
constexpr int PlainBackground = 0;

// A colour as the terminal was told it: a palette number or a true colour.
struct Colour {
  // plain means the terminal's default; otherwise direct chooses rgb over number.
  bool plain = true;
  bool direct = false;
  int number = 0;
  Rgb rgb = 0;
};

struct Pen {
  Colour foreground, background;
  bool bold = false;
  bool reverse = false;
};

Colour Numbered(int number) { return {.plain = false, .number = number}; }

// 38 and 48 take "5;n" or "2;r;g;b"; used tells how many numbers were read.
std::optional<Colour> Extended(const std::vector<int>& codes, std::size_t at, std::size_t& used) {
  if (at + 1 < codes.size() && codes[at] == 5) {
    used = 2;
    // The palette number is masked to 0 to 255.
    return Numbered(codes[at + 1] & 0xFF);
  }
  if (at + 3 < codes.size() && codes[at] == 2) {
    used = 4;
    return Colour{.plain = false, .direct = true,
                  .rgb = static_cast<Rgb>((codes[at + 1] & 0xFF) << 16 | (codes[at + 2] & 0xFF) << 8 |
                                          (codes[at + 3] & 0xFF))};
  }
  // An unknown or short form uses up the remaining numbers, so they are not read as further codes.
  used = codes.size() - at;
  return std::nullopt;
}

void ApplySgr(Pen& pen, const std::vector<int>& codes) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = codes[i];
    // 0 resets the whole pen, colours included.
    if (c == 0) pen = {};
    else if (c == 1) pen.bold = true;
    else if (c == 22) pen.bold = false;
    else if (c == 7) pen.reverse = true;
    else if (c == 27) pen.reverse = false;
    else if (c >= 30 && c <= 37) pen.foreground = Numbered(c - 30);
    else if (c >= 90 && c <= 97) pen.foreground = Numbered(c - 90 + 8);
    else if (c == 39) pen.foreground = {};
    else if (c >= 40 && c <= 47) pen.background = Numbered(c - 40);
    else if (c >= 100 && c <= 107) pen.background = Numbered(c - 100 + 8);
    else if (c == 49) pen.background = {};
    else if (c == 38 || c == 48) {
      std::size_t used = 0;
      const std::optional<Colour> colour = Extended(codes, i + 1, used);
      if (colour) (c == 38 ? pen.foreground : pen.background) = *colour;
      // Skips the numbers Extended used: for 38;2;1;2;3, i sits on 38, used is 4, and the loop's
      // ++i moves past the 3.
      i += used;
    }
  }
}

// Bold brightens the eight dark colours, as a PC's intensity bit does.
Rgb Resolve(const Colour& colour, int plain, bool bright) {
  if (colour.direct) return colour.rgb;
  int number = colour.plain ? plain : colour.number;
  // Bold with foreground 4 draws colour 12; the background is passed false, so it is never
  // brightened, and true colours are never changed.
  if (bright && number < 8) number += 8;
  return PaletteColour(number);
}

PictureCell CellOf(const Pen& pen, char32_t glyph) {
  PictureCell cell{.glyph = glyph,
                   .foreground = Resolve(pen.foreground, PlainForeground, pen.bold),
                   .background = Resolve(pen.background, PlainBackground, false)};
  // The swap comes after resolving, so a brightened bold foreground becomes the background.
  if (pen.reverse) std::swap(cell.foreground, cell.background);
  return cell;
}

// Reads "ESC [ params final" from at; returns the numbers when it is SGR.
std::optional<std::vector<int>> ReadCsi(std::string_view text, std::size_t& at) {
  std::size_t i = at + 2;
  // codes starts with one 0, so "ESC[;5m" gives {0, 5}; ':' separates numbers just as ';' does.
  std::vector<int> codes{0};
  bool any = false;
  // Parameter and intermediate bytes lie outside 0x40 to 0x7E; the first byte inside that range
  // ends the sequence.
  while (i < text.size() && (text[i] < 0x40 || text[i] > 0x7E)) {
    const char c = text[i++];
    if (c >= '0' && c <= '9') {
      codes.back() = codes.back() * 10 + (c - '0');
      any = true;
    } else if (c == ';' || c == ':') {
      codes.push_back(0);
    }
  }
  const bool sgr = i < text.size() && text[i] == 'm';
  // at always moves past the final byte, so a non-SGR sequence is skipped whole; a bare "ESC[m"
  // gives {0}, a reset.
  at = i + 1;
  if (!sgr) return std::nullopt;
  if (!any && codes.size() == 1) return std::vector<int>{0};
  return codes;
}

char32_t ReadUtf8(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // A stray continuation byte, 0x80 to 0xBF, is read as a one-byte character.
  const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length && at + k < text.size(); ++k) c = c << 6 | (byte(at + k) & 0x3F);
  at += length;
  return c;
}

}  // namespace

CellGrid ReadStyledCapture(std::string_view capture, int columns, int rows) {
  CellGrid grid{.columns = columns, .rows = rows,
                .cells = std::vector<PictureCell>(static_cast<std::size_t>(columns * rows), CellOf({}, U' '))};
  Pen pen;
  int column = 0, row = 0;
  // Lines after the last grid row are ignored.
  for (std::size_t at = 0; at < capture.size() && row < rows;) {
    if (capture[at] == '\x1b' && at + 1 < capture.size() && capture[at + 1] == '[') {
      if (const auto codes = ReadCsi(capture, at)) ApplySgr(pen, *codes);
    } else if (capture[at] == '\n') {
      ++at;
      ++row;
      column = 0;
    } else {
      const char32_t glyph = ReadUtf8(capture, at);
      // Characters past the last column are dropped, though at still moves past them.
      if (column < columns) grid.At(column++, row) = CellOf(pen, glyph);
    }
  }
  return grid;
}
