// The work mark on a real terminal (tmux): it turns once for every 200
// records in the top right corner while the merge goes on, and the corner is
// cleared at the end.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "list_process.h"
#include "tmux_session.h"

namespace {

std::string TopRow(const TmuxSession& tmux) { return CaptureRows(tmux).front(); }

bool WaitForTopRow(const TmuxSession& tmux, const std::string& row) {
  for (int i = 0; i < 500; ++i) {
    if (TopRow(tmux) == row) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Until the program in the pane waits for more of the pipe.
bool WaitUntilReading(const TmuxSession& tmux) {
  for (int i = 0; i < 500; ++i) {
    const int pid = PaneChildPid(tmux);
    if (pid > 0 && WaitingInRead(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::string Lines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "line " + std::to_string(10000 + i) + "\n";
  return lines;
}

// File 1 is a pipe fed by the test, so the merge waits between batches.
void RunWithIndicator(const std::string& option, const std::string& firstMark) {
  ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps";
  TempDirectory dir;
  mkfifo((dir / "one").c_str(), 0600);
  const int feed = open((dir / "one").c_str(), O_RDWR | O_CLOEXEC);
  WriteFile(dir / "two", "zzz\n");
  TmuxSession tmux("cd " + dir.path + " && " + TwynelistProgram() + " one two out /Q " + option +
                   "; echo \"exit status $?\"; exec sleep 600");
  const std::string corner = std::string(79, ' ');
  // File 2's line and 198 of file 1: one record short of a turn.
  const std::string first = Lines(198), second = Lines(300).substr(first.size());
  ASSERT_EQ(write(feed, first.data(), first.size()), static_cast<ssize_t>(first.size()));
  EXPECT_TRUE(WaitUntilReading(tmux));
  EXPECT_TRUE(WaitForTopRow(tmux, firstMark.empty() ? "" : corner + firstMark)) << TopRow(tmux);
  ASSERT_EQ(write(feed, second.data(), second.size()), static_cast<ssize_t>(second.size()));
  EXPECT_TRUE(WaitUntilReading(tmux));
  EXPECT_TRUE(WaitForTopRow(tmux, firstMark.empty() ? "" : corner + "/")) << TopRow(tmux);
  close(feed);
  EXPECT_TRUE(WaitForText(tmux, "exit status 0"));
  EXPECT_EQ(TopRow(tmux), "exit status 0");
  EXPECT_EQ(ReadFile(dir / "out"), Lines(300) + "zzz\n");
}

TEST(WorkIndicatorOnTerminal, TurnsEvery200RecordsAndClearsItsCorner) { RunWithIndicator("", "|"); }

TEST(WorkIndicatorOnTerminal, StaysAwayWhenTurnedOff) { RunWithIndicator("/I-", ""); }

// A merge that fails half-way (its output, of several write buffers, over the
// file size limit) takes its mark away with it.
TEST(WorkIndicatorOnTerminal, IsClearedWhenTheRunEndsEarly) {
  ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps";
  TempDirectory dir;
  WriteFile(dir / "one", Lines(60000));
  WriteFile(dir / "two", Lines(60000));
  TmuxSession tmux("cd " + dir.path + " && ulimit -f 100 && " + TwynelistProgram() +
                   " one two out /K; echo \"exit status $?\"; exec sleep 600");
  ASSERT_TRUE(WaitForText(tmux, "exit status 80"));
  EXPECT_EQ(TopRow(tmux), "twynelist: FATAL ERROR:  disk full");
}

TEST(WorkIndicatorOnTerminal, IsClearedByCtrlC) {
  ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps";
  TempDirectory dir;
  mkfifo((dir / "one").c_str(), 0600);
  const int feed = open((dir / "one").c_str(), O_RDWR | O_CLOEXEC);
  WriteFile(dir / "two", "zzz\n");
  TmuxSession tmux("cd " + dir.path + " && " + TwynelistProgram() +
                   " one two out; echo \"exit status $?\"; exec sleep 600");
  const std::string lines = Lines(10);
  ASSERT_EQ(write(feed, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  ASSERT_TRUE(WaitUntilReading(tmux));
  EXPECT_EQ(TopRow(tmux), std::string(79, ' ') + "|");
  kill(PaneChildPid(tmux), SIGINT);
  ASSERT_TRUE(WaitForText(tmux, "exit status 84"));
  EXPECT_EQ(TopRow(tmux), "");
  EXPECT_EQ(CaptureRows(tmux)[1], "twynelist: ^C abort");
  close(feed);
}

}  // namespace
