/*
 * Checks that SgrChange sends only the rendition parameters needed to go from one cell style to
 * another, using StandardRenditions. Each SgrCase pairs an optional starting style with a target
 * style and the exact bytes expected. An unknown start (nullopt) always begins with a reset. A
 * known start sends only the fields that differ: nothing when they are equal, and a reset when
 * that is shorter than switching attributes off one by one.
 */
#include <gtest/gtest.h>

#include "console/sgr_change.h"

namespace {
struct SgrCase {
  // nullopt means the terminal's current style is unknown, so the expected bytes are either a bare
  // reset or start with parameter 0.
  std::optional<CellStyle> from;
  CellStyle to;
  const char* expected;
};

// GreyOnBlue and WhiteOnBlue differ only in foreground, so going from one to the other sends a
// single parameter.
const CellStyle GreyOnBlue{.foreground = 7, .background = 4};
const CellStyle WhiteOnBlue{.foreground = 15, .background = 4};
const CellStyle WhiteOnRed{.foreground = 15, .background = 1};
const CellStyle Bold{.bold = true};
const CellStyle Dim{.dim = true};

const SgrCase SgrCases[] = {
    {std::nullopt, WhiteOnBlue, "\33[0;97;44m"},
    {std::nullopt, CellStyle{}, "\33[m"},
    {GreyOnBlue, GreyOnBlue, ""},
    {GreyOnBlue, WhiteOnBlue, "\33[97m"},
    {GreyOnBlue, WhiteOnRed, "\33[97;41m"},
    {WhiteOnBlue, {.foreground = 15, .background = 4, .blink = true}, "\33[5m"},
    {CellStyle{.foreground = 15, .background = 4, .blink = true}, WhiteOnBlue, "\33[25m"},
    {CellStyle{.foreground = 3, .background = 0}, {.foreground = 3, .background = 0, .bold = true}, "\33[1m"},
    {CellStyle{.foreground = 3, .background = 0, .bold = true}, {.foreground = 6, .background = 0}, "\33[22;36m"},
    {CellStyle{}, {.reverse = true}, "\33[7m"},
    {CellStyle{.bold = true, .reverse = true}, {.reverse = true}, "\33[22m"},
    // A reset is shorter than turning each thing off.
    {Bold, Dim, "\33[0;2m"},
    {CellStyle{.bold = true, .reverse = true, .blink = true}, CellStyle{}, "\33[m"},
    {GreyOnBlue, {.foreground = -1, .background = -1}, "\33[m"},
    // The blank flag is no part of the look.
    {GreyOnBlue, {.foreground = 7, .background = 4, .blank = true}, ""},
};

TEST(SgrChange, SendsOnlyWhatDiffers) {
  for (const SgrCase& c : SgrCases) {
    // Only colours go into the failure message, shown as "?" when the start is unknown, so cases
    // that differ only in flags share a label.
    const std::string from = c.from ? std::to_string(c.from->foreground) + "/" + std::to_string(c.from->background) : "?";
    EXPECT_EQ(SgrChange(StandardRenditions(), c.from, c.to), c.expected) << from << " to " << c.to.foreground << "/" << c.to.background;
  }
}
}  // namespace
