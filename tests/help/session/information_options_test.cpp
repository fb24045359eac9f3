// twynepro --help and --version answer on standard output and end at once,
// with no terminal at all: no controlling terminal, no standard input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Answer {
  int status = -1;
  std::string text;
};

Answer RunWithoutTerminal(const std::string& option) {
  const std::string command = "setsid -w " + std::string(TWYNEPRO_PROGRAM) + " " + option + " </dev/null 2>&1";
  Answer answer;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return answer;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) answer.text.append(buffer, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) answer.status = WEXITSTATUS(status);
  return answer;
}

TEST(InformationOptions, HelpAndVersionAnswerWithoutATerminal) {
  const Answer help = RunWithoutTerminal("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.text.rfind("Usage: twynepro [PARAMETER]...\n", 0), 0u) << help.text;
  EXPECT_NE(help.text.find("  --version  show the version and exit\n"), std::string::npos) << help.text;

  const Answer version = RunWithoutTerminal("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.text, "twynepro " TWYNE_VERSION "\n");
}

// Anything else still starts the screen, which needs the terminal.
TEST(InformationOptions, OtherParametersStillNeedTheTerminal) {
  for (const char* parameters : {"/H", "--help /H", "--versions"}) {
    const Answer run = RunWithoutTerminal(parameters);
    EXPECT_EQ(run.status, 1) << parameters << ": " << run.text;
  }
}

}  // namespace
