// Console text held while standard output is not the terminal keeps its
// intensity: a question written bright is shown bright once a key is read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "console/console_output.h"

namespace {
// A non-blocking pipe stands in for the terminal, so Read drains whatever was written and stops at
// an empty pipe instead of waiting.
struct PipeTerminal {
  int fds[2] = {-1, -1};
  PipeTerminal() { EXPECT_EQ(pipe2(fds, O_NONBLOCK), 0); }
  ~PipeTerminal() {
    for (int fd : fds) close(fd);
  }
  std::string Read() const {
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    return out;
  }
};

// Marking standard output as not the terminal makes written text be held. The intensity sequences
// are readable tags, so the tests can see where each run starts and ends.
ConsoleOutput OutputTo(const PipeTerminal& terminal) {
  ConsoleOutput out;
  out.terminalFd = terminal.fds[1];
  out.outputIsTerminal = false;
  out.glyphs = {true, ""};
  out.bright = "<bright>";
  out.plain = "<plain>";
  return out;
}

TEST(ConsoleOutput, HeldTextKeepsItsIntensity) {
  PipeTerminal terminal;
  ConsoleOutput out = OutputTo(terminal);
  WriteConsoleText(out, "The \"command line\" contains:\n", true);
  WriteConsoleText(out, "/K\n", true);
  WriteConsoleText(out, "Do you want to run TWYNE? (Y/N) ", true);
  EXPECT_EQ(terminal.Read(), "") << "held until a key is read";
  StartQuestion(out);
  EXPECT_EQ(terminal.Read(),
            "<bright>The \"command line\" contains:\n/K\nDo you want to run TWYNE? (Y/N) <plain>");
}

TEST(ConsoleOutput, HeldTextInRunsOfOneIntensity) {
  PipeTerminal terminal;
  ConsoleOutput out = OutputTo(terminal);
  WriteConsoleText(out, "plain\n", false);
  WriteConsoleText(out, "gone\n", true);
  // Erasing two lines drops the held bright "gone" line and the newline after "plain", and its
  // bright run goes with it. "plain" gets no tag because the pen starts plain.
  EraseConsoleLines(out, 2);
  WriteConsoleText(out, "ask", true);
  WriteConsoleText(out, "!", false);
  StartQuestion(out);
  EXPECT_EQ(terminal.Read(), "plain<bright>ask<plain>!");
}
}  // namespace
