// The overwrite question on a (pseudo-)terminal: one key, no Enter, no echo
// but the key shown afterwards; standard input and output play no part.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "child_set_up.h"
#include "twyne_process.h"

namespace {

struct TerminalRun {
  int exitCode = -1;
  std::string screen;   // what the terminal showed
  bool terminalRestored = false;
};

// Reads what the program shows until `until` appears, or until the program
// has closed the terminal; gives up after five seconds.
void ReadScreen(int terminal, std::string& screen, const std::string& until) {
  for (int waited = 0; waited < 5000; waited += 10) {
    if (!until.empty() && screen.find(until) != std::string::npos) return;
    pollfd ready{terminal, POLLIN, 0};
    if (poll(&ready, 1, 10) <= 0) continue;
    char block[256];
    const ssize_t got = read(terminal, block, sizeof block);
    if (got <= 0) return;  // EIO: the program has ended
    screen.append(block, got);
  }
}

TerminalRun AnswerOnTerminal(const std::vector<std::string>& arguments, const std::string& directory,
                             const std::string& keys, const std::string& outputFile = "") {
  TerminalRun run;
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    if (!outputFile.empty()) {
      // The terminal stays open beside the redirected files, as in a shell:
      // else it would seem closed until twyne opens it for the question.
      dup2(STDIN_FILENO, 3);
      const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
      dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    }
    setenv("LC_ALL", "C", 1);
    ExecProgram(TWYNE_PROGRAM, arguments);
  }
  ReadScreen(terminal, run.screen, "(Y/N) ");
  if (!keys.empty() && write(terminal, keys.data(), keys.size()) < 0) {
    ADD_FAILURE() << "cannot type on the terminal";
  }
  ReadScreen(terminal, run.screen, "");
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  termios settings;
  run.terminalRestored = tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & ECHO) &&
                         (settings.c_lflag & ICANON) && (settings.c_lflag & ISIG);
  close(terminal);
  return run;
}

class OverwriteQuestion : public testing::Test {
 protected:
  TempDirectory dir;
  void SetUp() override {
    WriteFile(dir / "a", "apple\r\n");
    WriteFile(dir / "b", "banana\r\n");
  }
  std::string Asked() const {
    return "\r\n\"" + (dir / "b") + "\" exists.  Overwrite it? (Y/N) ";
  }
};

TEST_F(OverwriteQuestion, YesReplacesTheFile) {
  const TerminalRun run = AnswerOnTerminal({"a", "b"}, dir.path, "y");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.screen, Asked() + "y\r\n");
  EXPECT_TRUE(run.terminalRestored);
  EXPECT_EQ(ReadFile(dir / "b"), "apple\r\nbanana\r\n");
}

TEST_F(OverwriteQuestion, AnyOtherKeyChangesNothing) {
  const std::pair<const char*, const char*> answers[] = {
      {"n", "n\r\n"}, {"\x03", "\r\n"}, {"\x1b[A", "\r\n"}, {"\r", "\r\n"}};
  for (const auto& [keys, shown] : answers) {
    const TerminalRun run = AnswerOnTerminal({"a", "b"}, dir.path, keys);
    EXPECT_EQ(run.exitCode, 0) << keys;
    EXPECT_EQ(run.screen, Asked() + shown);
    EXPECT_TRUE(run.terminalRestored);
    EXPECT_EQ(ReadFile(dir / "b"), "banana\r\n");
    EXPECT_EQ(DirectoryEntries(dir.path), (std::vector<std::string>{"a", "b"}));
  }
}

TEST_F(OverwriteQuestion, IsAskedOnTheTerminalWhenStandardOutputAndErrorAreRedirected) {
  const TerminalRun run = AnswerOnTerminal({"a", "b", "a"}, dir.path, "", dir / "shown.txt");
  EXPECT_EQ(run.exitCode, 9);  // refused before any question: the report goes to the file
  EXPECT_EQ(run.screen, "");
  EXPECT_NE(ReadFile(dir / "shown.txt").find("Aborting - "), std::string::npos);

  const TerminalRun yes = AnswerOnTerminal({"a", "b"}, dir.path, "Y", dir / "shown.txt");
  EXPECT_EQ(yes.exitCode, 0);
  EXPECT_EQ(yes.screen, Asked() + "Y\r\n");
  EXPECT_EQ(ReadFile(dir / "shown.txt"), "");
  EXPECT_EQ(ReadFile(dir / "b"), "apple\r\nbanana\r\n");
}

}  // namespace
