// Printing end to end on a real terminal (tmux at 80 x 25): F6 on a topic
// to a new TPHELP.TXT, then F5, then ESCAPE.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tmux_session.h"
#include "../enter_help.h"

namespace {

const std::string Program = TWYNEPRO_PROGRAM;

// Binary mode keeps the CR LF and form-feed bytes exactly as written; a file that does not exist
// reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The session's own directory, deleted with its contents when the test ends.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char pattern[] = "/tmp/twyne-e2e-print-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// Sends a key and waits until the screen shows the text.
void Expect(const TmuxSession& tmux, std::string_view key, std::string_view text) {
  SendKeys(tmux, {key});
  ASSERT_TRUE(WaitForText(tmux, text, 10)) << "after " << key << ", no " << text;
}

TEST(PrintOnRealTerminal, F6ThenF5ToANewFileAndTheFinalFormFeed) {
  ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps";
  TempDir dir;
  const std::filesystem::path file = dir.path / "TPHELP.TXT";
  // The program runs inside the temporary directory, so TPHELP.TXT is written there; afterwards
  // the shell prints the exit status and sleeps so the pane stays readable.
  TmuxSession tmux("cd '" + dir.path.string() + "' && " + Program + "; echo \"exit status $?\"; exec sleep 600");
  ASSERT_TRUE(EnterHelp(tmux));

  Expect(tmux, "F6", "Send output to the Printer or a File? (P/F/ESCAPE)");
  Expect(tmux, "f", "Please enter the number of lines to print on each");
  // Each digit is checked in the field, with its remaining dots still shown, before the next one
  // is sent.
  Expect(tmux, "6", "6··");
  Expect(tmux, "0", "60·");
  Expect(tmux, "Enter", "only to write TPHELP.TXT in the current directory.");
  Expect(tmux, "Enter", "F10 enters Command");
  ASSERT_TRUE(WaitForText(tmux, "F6 prints below"));
  // F6 wrote the Overview box to the file as soon as the set-up ended.
  EXPECT_TRUE(ReadFile(file).starts_with("OVERVIEW\r\n"));

  Expect(tmux, "F5", "It takes approximately 725 lines to print every");
  Expect(tmux, "Enter", "Please select your preferred organization style:");
  // The box took 7 lines of the 60-line page, so F5 asks about a form feed first; 'n' keeps the
  // current line count.
  Expect(tmux, "1", "current line count; the last line printed was 7.");
  Expect(tmux, "n", "F10 enters Command");

  Expect(tmux, "Escape", "exit status 0");
  const std::string printed = ReadFile(file);
  EXPECT_TRUE(printed.starts_with("OVERVIEW\r\n"));
  EXPECT_NE(printed.find("\r\n\r\nWelcome to TWYNELIST Professional Help"), std::string::npos)
      << "the box's empty line, and no other";
  EXPECT_NE(printed.find("\r\nQUICK REFERENCE GUIDE\r\n"), std::string::npos);
  EXPECT_NE(printed.find("\r\nABOUT\r\n"), std::string::npos);
  // Every 60th line ends its page; the last line is Help's form feed.
  std::istringstream lines(printed);
  int n = 0;
  for (std::string line; std::getline(lines, line);) {
    ++n;
    EXPECT_EQ(line.ends_with("\f\r"), n % 60 == 0 || lines.peek() == EOF) << "line " << n;
  }
  EXPECT_TRUE(printed.ends_with("\r\n\f\r\n")) << "Help ended the part page";
}

}  // namespace
