// twynepro --help and --version answer on standard output and end at once,
// with no terminal at all: no controlling terminal, no standard input.
#include <gtest/gtest.h>

#include <string>

#include "command_output.h"

namespace {

CommandOutput RunWithoutTerminal(const std::string& option) {
  return RunCommand("setsid -w " + std::string(TWYNEPRO_PROGRAM) + " " + option);
}

TEST(InformationOptions, HelpAndVersionAnswerWithoutATerminal) {
  const CommandOutput help = RunWithoutTerminal("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.text.rfind("Usage: twynepro [PARAMETER]...\n", 0), 0u) << help.text;
  EXPECT_NE(help.text.find("  --version  show the version and exit\n"), std::string::npos) << help.text;

  const CommandOutput version = RunWithoutTerminal("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.text, "twynepro " TWYNE_VERSION "\n");
}

// Anything else still starts the screen, which needs the terminal.
TEST(InformationOptions, OtherParametersStillNeedTheTerminal) {
  for (const char* parameters : {"/H", "--help /H", "--versions"}) {
    const CommandOutput run = RunWithoutTerminal(parameters);
    EXPECT_EQ(run.status, 1) << parameters << ": " << run.text;
  }
}

}  // namespace
