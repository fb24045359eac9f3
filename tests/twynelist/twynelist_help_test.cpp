// Help as the engine's front door, on a real terminal (tmux at 80 x 25): a
// line built with F10 runs after the closing question, in the same program.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../help/enter_help.h"
#include "list_process.h"
#include "tmux_session.h"

namespace {

// The shell reports how the program ended and stays, so that the screen can be read.
std::string InDirectory(const TempDirectory& dir, const std::string& arguments) {
  return "cd " + dir.path + " && " + TwynelistProgram() + arguments +
         "; echo \"exit status $?\"; exec sleep 600";
}

// The program drops keys typed ahead, so each waits for the one before to show.
bool TypeCommandLine(const TmuxSession& tmux, const std::string& line) {
  SendKeys(tmux, {"F10"});
  if (!WaitForText(tmux, "RETURN or F10 saves and exits")) return false;
  for (size_t i = 0; i < line.size(); ++i) {
    const std::string key(1, line[i]);
    SendKeys(tmux, {key == " " ? "Space" : key});
    if (!WaitForText(tmux, line.substr(0, i + 1) + "·", 5)) return false;
  }
  SendKeys(tmux, {"Enter"});
  return WaitForText(tmux, "F10 enters Command");
}

// Builds the line in Help and leaves with Escape, up to the closing question.
void AskToRun(const TmuxSession& tmux, const std::string& line) {
  ASSERT_TRUE(EnterHelp(tmux));
  ASSERT_TRUE(TypeCommandLine(tmux, line));
  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "Do you want to run TWYNE? (Y/N)"));
}

bool Shown(const TmuxSession& tmux, std::string_view text) {
  for (const std::string& row : CaptureRows(tmux)) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

// Waits until the text has gone from the screen.
bool WaitUntilGone(const TmuxSession& tmux, std::string_view text) {
  for (int i = 0; i < 500 && Shown(tmux, text); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return !Shown(tmux, text);
}

class TwynelistHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps";
    WriteFile(dir / "one", "a\nc\n");
    WriteFile(dir / "two", "b\n");
  }
  TempDirectory dir;
};

TEST_F(TwynelistHelp, RunsTheLineBuiltInHelpWhenAnsweredYes) {
  TmuxSession tmux(InDirectory(dir, ""));
  ASSERT_NO_FATAL_FAILURE(AskToRun(tmux, "one two out"));
  SendKeys(tmux, {"y"});
  ASSERT_TRUE(WaitForText(tmux, "exit status 0"));
  EXPECT_TRUE(WaitForText(tmux, "twynelist: merged into \"" + dir / "out" + "\"."));
  EXPECT_EQ(ReadFile(dir / "out"), "a\nb\nc\n");
}

TEST_F(TwynelistHelp, EndsWithTheRunsExitCode) {
  TmuxSession tmux(InDirectory(dir, ""));
  ASSERT_NO_FATAL_FAILURE(AskToRun(tmux, "one none out"));
  SendKeys(tmux, {"Y"});
  ASSERT_TRUE(WaitForText(tmux, "exit status 12"));
  EXPECT_TRUE(WaitForText(tmux, "twynelist: input file \"" + dir / "none" + "\" not found."));
}

TEST_F(TwynelistHelp, AnsweredNoItEndsWithTheFarewell) {
  TmuxSession tmux(InDirectory(dir, ""));
  ASSERT_NO_FATAL_FAILURE(AskToRun(tmux, "one two out"));
  SendKeys(tmux, {"n"});
  ASSERT_TRUE(WaitForText(tmux, "exit status 0"));
  EXPECT_TRUE(WaitForText(tmux, "Happy Merging!"));
  EXPECT_EQ(DirectoryEntries(dir.path), (std::vector<std::string>{"one", "two"}));
}

TEST_F(TwynelistHelp, AHelpSwitchOpensHelpWithoutCommandEntry) {
  for (const char* helpSwitch : {" /H", " /?", " ?"}) {
    SCOPED_TRACE(helpSwitch);
    TmuxSession tmux(InDirectory(dir, helpSwitch));
    ASSERT_TRUE(EnterHelp(tmux, "ESCAPE to exit"));
    SendKeys(tmux, {"F10"});
    const char* refusal = "To use F1/F10, restart without any parameters.";
    EXPECT_TRUE(WaitForText(tmux, refusal, 5));
    SendKeys(tmux, {"Space"});
    EXPECT_TRUE(WaitUntilGone(tmux, refusal));
    SendKeys(tmux, {"Escape"});
    EXPECT_TRUE(WaitForText(tmux, "exit status 0"));
  }
}

}  // namespace
