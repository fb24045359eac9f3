#pragma once
// Expected rows of the help content screens, as Picture shows them.
#include <string>
#include <string_view>

// The column where WriteCentred starts the text.
inline int CentredColumn(std::string_view text) { return 40 - static_cast<int>(text.size()) / 2; }

// A box's frame row with the text centred on it.
inline std::string FrameRow(std::string_view text) {
  std::string row = "+" + std::string(78, '-') + "+";
  row.replace(CentredColumn(text) - 1, text.size(), text);
  return row;
}

// The key-hint line: a line character before the keys that work.
inline std::string HintRow(std::string_view keys, bool singlePage = true) {
  return FrameRow("-" + std::string(keys) +
                  (singlePage ? " active, F6 prints above, any other key quits"
                              : " active, F6 prints above, ESCAPE/RETURN quits"));
}
