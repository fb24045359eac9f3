/*
 * Builds a whole PNG in memory and writes it in one go: the signature, then IHDR, PLTE, IDAT and
 * IEND chunks. PutChunk frames each chunk with its length and CRC, and CompressedRows turns the
 * palette indices into zlib-compressed scanlines.
 */
#include "png_file.h"

#include <fstream>

#include <zlib.h>

namespace {

void PutWord(std::string& out, std::uint32_t word) {
  // Big-endian, shifting by 24, 16, 8 and 0; for example 80 is written as 00 00 00 50.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(word >> shift & 0xFF);
}

// A chunk: its length, its type and data, and their CRC.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data only, while the CRC covers the type and the data together.
  PutWord(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + data;
  out += typed;
  PutWord(out, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

std::string Header(const PalettePicture& p) {
  std::string ihdr;
  PutWord(ihdr, static_cast<std::uint32_t>(p.width));
  PutWord(ihdr, static_cast<std::uint32_t>(p.height));
  ihdr += std::string{8, 3, 0, 0, 0};  // depth 8, palette, deflate, no filter, no interlace
  return ihdr;
}

std::string Palette(const PalettePicture& p) {
  std::string plte;
  // Three bytes per colour: red from bits 16 to 23, green from 8 to 15, blue from 0 to 7.
  for (Rgb c : p.palette) plte += std::string{static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
  return plte;
}

// Each row begins with its filter type, 0: none.
std::string CompressedRows(const PalettePicture& p) {
  std::string raw;
  for (int y = 0; y < p.height; ++y) {
    raw += '\0';
    // Row y starts at index y * width, so pixels must hold width * height entries.
    raw.append(reinterpret_cast<const char*>(&p.pixels[static_cast<std::size_t>(y) * p.width]), p.width);
  }
  // compressBound gives the worst-case size; compress2 sets size to the real length, which the
  // resize then keeps.
  uLongf size = compressBound(raw.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size(),
            Z_BEST_COMPRESSION);
  packed.resize(size);
  return packed;
}

}  // namespace

bool WritePng(const PalettePicture& picture, const std::string& path) {
  std::string file = "\x89PNG\r\n\x1a\n";
  PutChunk(file, "IHDR", Header(picture));
  PutChunk(file, "PLTE", Palette(picture));
  PutChunk(file, "IDAT", CompressedRows(picture));
  PutChunk(file, "IEND", "");
  std::ofstream out(path, std::ios::binary);
  out << file;
  // False when the file could not be opened or the bytes could not be flushed.
  return static_cast<bool>(out.flush());
}
