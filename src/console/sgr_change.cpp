/*
 * Builds the bytes that take a terminal's rendition from one cell look to the next. With numbered
 * renditions it builds both a restart from the reset and a change from the old look, and returns
 * the shorter one; with whole terminal strings every change restarts from the reset.
 * StandardRenditions supplies the ECMA-48 colour numbers.
 */
#include "console/sgr_change.h"

#include <vector>

#include "console/cell_look.h"

namespace {
const std::string& Colour(const std::array<std::string, 16>& codes, int colour) {
  static const std::string none;
  // Colour numbers outside 0..15 give the empty string, which Add drops, so that colour is not
  // sent.
  return colour >= 0 && colour < 16 ? codes[colour] : none;
}

// Palette entries and 24-bit colours in ECMA-48's (ITU T.416's) forms.
std::string ExtendedCode(const char* select, int colour) {
  // Numbers below DirectColour are palette indexes (38;5;n); from DirectColour on, the offset is
  // packed RGB, e.g. DirectColour + 0x102030 gives ;2;16;32;48.
  if (colour < DirectColour) return std::string(select) + ";5;" + std::to_string(colour);
  const int rgb = colour - DirectColour;
  return std::string(select) + ";2;" + std::to_string(rgb >> 16 & 0xFF) + ";" + std::to_string(rgb >> 8 & 0xFF) +
         ";" + std::to_string(rgb & 0xFF);
}

std::string ForegroundCode(const Renditions& r, int colour) {
  if (colour < 0) return "39";
  return colour < 16 ? Colour(r.foreground, colour) : ExtendedCode("38", colour);
}

std::string BackgroundCode(const Renditions& r, int colour) {
  if (colour < 0) return "49";
  return colour < 16 ? Colour(r.background, colour) : ExtendedCode("48", colour);
}

void Add(std::vector<std::string>& codes, const std::string& code) {
  if (!code.empty()) codes.push_back(code);
}

std::string Sequence(const std::vector<std::string>& codes) {
  std::string s = "\x1b[";
  for (std::size_t i = 0; i < codes.size(); ++i) s += (i ? ";" : "") + codes[i];
  return s + "m";
}

// Everything the look has beyond the terminal's plain one, after a reset.
std::vector<std::string> FromReset(const Renditions& r, const CellStyle& to) {
  const CellStyle plain;
  std::vector<std::string> codes;
  if (to.bold) Add(codes, r.bold);
  if (to.dim) Add(codes, r.dim);
  if (to.blink) Add(codes, r.blink);
  if (to.reverse) Add(codes, r.reverse);
  if (to.foreground != plain.foreground) Add(codes, ForegroundCode(r, to.foreground));
  if (to.background != plain.background) Add(codes, BackgroundCode(r, to.background));
  return codes;
}

// Bold and dim go off together (22), so losing either turns both off first.
std::vector<std::string> Difference(const Renditions& r, const CellStyle& from, const CellStyle& to) {
  std::vector<std::string> codes;
  const bool intensityOff = (from.bold && !to.bold) || (from.dim && !to.dim);
  if (intensityOff) codes.push_back("22");
  // After a 22 both must be sent again if wanted; without it only a newly added one is sent.
  if (to.bold && (intensityOff || !from.bold)) Add(codes, r.bold);
  if (to.dim && (intensityOff || !from.dim)) Add(codes, r.dim);
  if (to.blink != from.blink) Add(codes, to.blink ? r.blink : "25");
  if (to.reverse != from.reverse) Add(codes, to.reverse ? r.reverse : "27");
  if (to.foreground != from.foreground) Add(codes, ForegroundCode(r, to.foreground));
  if (to.background != from.background) Add(codes, BackgroundCode(r, to.background));
  return codes;
}

std::string NumberedChange(const Renditions& r, const std::optional<CellStyle>& from, const CellStyle& to) {
  std::vector<std::string> reset = FromReset(r, to);
  // The leading 0 resets; when nothing follows it, the shorter ESC [ m form is used.
  reset.insert(reset.begin(), "0");
  const std::string afresh = reset.size() == 1 ? "\x1b[m" : Sequence(reset);
  if (!from) return afresh;
  const std::vector<std::string> difference = Difference(r, *from, to);
  if (difference.empty()) return {};
  const std::string changed = Sequence(difference);
  // From bold to plain, the change ESC [ 22 m is 5 bytes against 3 for ESC [ m, so the reset is
  // chosen.
  return afresh.size() < changed.size() ? afresh : changed;
}
}  // namespace

Renditions StandardRenditions() {
  Renditions r;
  for (int c = 0; c < 16; ++c) {
    // Colours 0..7 map to 30..37 and 40..47, 8..15 to the bright 90..97 and 100..107; colour 9
    // gives 91 and 101.
    r.foreground[c] = std::to_string(c < 8 ? 30 + c : 90 + c - 8);
    r.background[c] = std::to_string(c < 8 ? 40 + c : 100 + c - 8);
  }
  return r;
}

std::string SgrChange(const Renditions& r, const std::optional<CellStyle>& from, const CellStyle& to) {
  if (r.numbered) return NumberedChange(r, from, to);
  // Whole strings cannot be merged or turned off one by one, so any change of pen restarts from
  // the reset and adds every attribute again.
  if (from && Pen(*from) == Pen(to)) return {};
  std::string out = r.reset;
  for (const std::string& s : FromReset(r, to)) out += s;
  return out;
}
