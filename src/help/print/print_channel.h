#pragma once
// The print channel and the draw-or-print line: every printable screen sends
// its text lines through PrintLine, which draws them while OnScreen is true
// and appends them to the print output otherwise.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

enum class PrintDestination : std::uint8_t { None = 0, File = 1, Printer = 2 };

struct PrintChannel {
  PrintDestination destination = PrintDestination::None;
  std::string outputName;  // empty = not set up
  std::int16_t linesPerPage = 0;  // 0 = continuous
  std::int16_t lineCount = -1;
  std::uint8_t lastPrintedTopic = 0;
  bool endsWithBlank = false;
  bool dropFirstCharacter = false;
  bool upperCaseLines = false;
  std::FILE* output = nullptr;  // open between opening and closing a job
  // A print command is started by the job's first write, so that a job
  // cancelled before it prints runs nothing; it must end with status 0.
  std::string pendingCommand;
  int commandProcess = 0;
  bool utf8Output = false;    // code page 437 is written as UTF-8
  bool outputFailed = false;  // a write failed: the job's later lines are dropped
};

extern PrintChannel ThePrintChannel;
extern bool OnScreen;

void PrintLine(int x, int y, int fg, int bg, std::string_view text);
// An empty line before a topic other than the last one printed, unless the
// output is empty or already ends with one.
void SeparateFromLastPrintedTopic(int topic);
