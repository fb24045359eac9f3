#include "console/sgr_change.h"

#include <vector>

namespace {
int ForegroundCode(int colour) { return colour < 0 ? 39 : colour < 8 ? 30 + colour : 90 + colour - 8; }
int BackgroundCode(int colour) { return colour < 0 ? 49 : colour < 8 ? 40 + colour : 100 + colour - 8; }

std::string Sequence(const std::vector<int>& codes) {
  std::string s = "\x1b[";
  for (std::size_t i = 0; i < codes.size(); ++i) s += (i ? ";" : "") + std::to_string(codes[i]);
  return s + "m";
}

// Everything the look has beyond the terminal's plain one, after a reset.
std::vector<int> FromReset(const CellStyle& to) {
  const CellStyle plain;
  std::vector<int> codes;
  if (to.bold) codes.push_back(1);
  if (to.dim) codes.push_back(2);
  if (to.blink) codes.push_back(5);
  if (to.reverse) codes.push_back(7);
  if (to.foreground != plain.foreground) codes.push_back(ForegroundCode(to.foreground));
  if (to.background != plain.background) codes.push_back(BackgroundCode(to.background));
  return codes;
}

// Bold and dim go off together (22), so losing either turns both off first.
std::vector<int> Difference(const CellStyle& from, const CellStyle& to) {
  std::vector<int> codes;
  const bool intensityOff = (from.bold && !to.bold) || (from.dim && !to.dim);
  if (intensityOff) codes.push_back(22);
  if (to.bold && (intensityOff || !from.bold)) codes.push_back(1);
  if (to.dim && (intensityOff || !from.dim)) codes.push_back(2);
  if (to.blink != from.blink) codes.push_back(to.blink ? 5 : 25);
  if (to.reverse != from.reverse) codes.push_back(to.reverse ? 7 : 27);
  if (to.foreground != from.foreground) codes.push_back(ForegroundCode(to.foreground));
  if (to.background != from.background) codes.push_back(BackgroundCode(to.background));
  return codes;
}
}  // namespace

std::string SgrChange(const std::optional<CellStyle>& from, const CellStyle& to) {
  std::vector<int> reset = FromReset(to);
  reset.insert(reset.begin(), 0);
  const std::string afresh = reset.size() == 1 ? "\x1b[m" : Sequence(reset);
  if (!from) return afresh;
  const std::vector<int> difference = Difference(*from, to);
  if (difference.empty()) return {};
  const std::string changed = Sequence(difference);
  return afresh.size() < changed.size() ? afresh : changed;
}
