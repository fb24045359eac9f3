#include <string>

#include "console/console_services.h"
#include "help/print/print_channel.h"
#include "help/print/print_output.h"

namespace {
constexpr std::size_t MaxLineLength = 80;
constexpr char FormFeed = '\f';

// Counts the line on its page; the last line of a page carries a form feed.
// The end of a page is found by equality only, so a page length made smaller
// than the count already reached gives no more form feeds.
std::string CountOnPage(PrintChannel& channel, std::string line) {
  if (channel.linesPerPage > 0 && channel.lineCount == channel.linesPerPage - 1) {
    channel.lineCount = 0;
    if (line.empty() && channel.dropFirstCharacter) line.push_back(' ');
    line += FormFeed;
    line.resize(std::min(line.size(), MaxLineLength));
  } else {
    ++channel.lineCount;
  }
  return line;
}
}  // namespace

void PrintLine(int x, int y, int fg, int bg, std::string_view text) {
  text = text.substr(0, MaxLineLength);
  if (OnScreen) {
    WriteAt(x, y, fg, bg, text);
    return;
  }
  PrintChannel& channel = ThePrintChannel;
  std::string line = TrimTrailing(CountOnPage(channel, std::string(text)), " ");
  if (channel.dropFirstCharacter && !line.empty()) {
    line.erase(0, 1);
    if (channel.upperCaseLines) line = UpperCase(line);
  }
  line += "\r\n";
  WritePrintOutput(channel, line);
}

void SeparateFromLastPrintedTopic(int topic) {
  const PrintChannel& channel = ThePrintChannel;
  if (!channel.endsWithBlank && topic != channel.lastPrintedTopic && channel.lineCount > 0) PrintLine(0, 0, 0, 0, "");
}
