/*
 * Lists the three long texts by topic, gives any of their lines by number, and prints one line at
 * column 3 of a row in the pop-up box colours.
 */
#include "help/content/long_texts.h"

#include <algorithm>
#include <array>

#include "help/colours/colour_scheme.h"
#include "help/content/help_texts.h"
#include "help/print/print_channel.h"

namespace {

const std::array<LongText, 3> LongTexts{{
    {8, "Field Priority", "topic08_field_priority", 28, 3, 18, 14, 2, 0},
    {25, "Examples and Hints", "topic25_examples_and_hints", 138, 1, 25, 23, 6, 1},
    {26, "Exit Codes and Error Messages", "topic26_exit_codes", 92, 1, 25, 23, 4, 2},
}};

constexpr std::string_view BlankLine =
    "                                                                            ";
static_assert(BlankLine.size() == LongTextWidth);

}  // namespace

const LongText& LongTextOf(int topic) {
  return *std::find_if(LongTexts.begin(), LongTexts.end(), [&](const LongText& t) { return t.topic == topic; });
}

int LastFirstLine(const LongText& text) { return text.lineCount - text.visibleLines + 1; }

std::string_view LongTextLineText(int topic, int n) {
  const auto lines = HelpTextLines(LongTextOf(topic).file);
  return n >= 1 && n <= static_cast<int>(lines.size()) ? lines[n - 1] : BlankLine;
}

void LongTextLine(int topic, int n, int row) {
  const ColourScheme& c = TheColourScheme;
  PrintLine(3, row, c.popUpBoxTextForeground, c.popUpBoxTextBackground, LongTextLineText(topic, n));
}
