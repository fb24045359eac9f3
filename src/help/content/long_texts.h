#pragma once
// The three long texts, shown through a window that scrolls by line or page:
// Field Priority (8), Examples and Hints (25), Exit Codes and Error
// Messages (26). Their lines are exactly 76 characters.
#include <string_view>

struct LongText {
  int topic;
  std::string_view title;
  std::string_view file;  // the help text holding its lines
  int lineCount;
  int topRow;  // the title row; the text rows lie between it and the bottom row
  int bottomRow;
  int visibleLines;
  int pages;
  int titlePendingIndex;  // its entry in ExtendedTitlePending
};

constexpr int LongTextWidth = 76;

// Topic 8, 25 or 26.
const LongText& LongTextOf(int topic);
// The first line of the last window.
int LastFirstLine(const LongText& text);
// Line n (1 to the text's length) of the topic's text.
std::string_view LongTextLineText(int topic, int n);
// Line n at column 3 of the row, drawn or printed.
void LongTextLine(int topic, int n, int row);
