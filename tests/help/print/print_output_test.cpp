// The print output's pieces: the printer status, finding a print command,
// and the character set of what is written.
#include <gtest/gtest.h>
#include <linux/lp.h>

#include "help/print/output_character_set.h"
#include "help/print/print_channel.h"
#include "help/print/print_output.h"
#include "help/print/printer_ports.h"
#include "print_fixture.h"

namespace {

struct StatusCase {
  int status;
  bool ready;
};

TEST(PrinterStatus, OnlyANotBusySelectedPrinterWithPaperAndNoErrorIsReady) {
  // As the cases show, a ready status needs LP_PBUSY, LP_PSELECD and LP_PERRORP all set: clearing
  // LP_PBUSY means busy and clearing LP_PERRORP means an error. LP_POUTPA set means out of paper,
  // and LP_PACK has no effect.
  const int ok = LP_PBUSY | LP_PSELECD | LP_PERRORP;
  const StatusCase cases[] = {
      {ok, true},
      {ok | LP_PACK, true},
      {ok & ~LP_PBUSY, false},    // busy
      {ok & ~LP_PSELECD, false},  // off line
      {ok | LP_POUTPA, false},    // out of paper
      {ok & ~LP_PERRORP, false},  // error
  };
  // The status is shown in hex so a failing case names its bits.
  for (const StatusCase& c : cases) EXPECT_EQ(LpStatusReady(c.status), c.ready) << std::hex << c.status;
}

struct CommandCase {
  const char* command;
  bool found;
};

TEST(PrintCommand, IsFoundByItsProgram) {
  // As the cases show, leading VAR=value words are skipped, and the command is found only when the
  // next word names a program that exists. An empty command, or one made only of assignments, is
  // not found.
  const CommandCase cases[] = {
      {"cat > /tmp/x", true},        {"LC_ALL=C  cat", true}, {"/bin/sh -c 'lp'", true},
      {"no-such-print-command", false}, {"/no/such/program", false}, {"", false},
      {"A=1 B=2", false},
  };
  for (const CommandCase& c : cases) EXPECT_EQ(CommandFound(c.command), c.found) << c.command;
}

TEST(OutputCharacterSet, GlyphsBecomeUtf8AndControlCodesStay) {
  // Code-page-437 bytes above 127 and the control glyph 02 become their UTF-8 characters, while
  // blank, tab, form feed, CR and LF pass through unchanged.
  EXPECT_EQ(Utf8PrintText("a\xC4\xB3\xFA\x02 \t\f\r\n"), "a\u2500\u2502\u00B7\u263B \t\f\r\n");
}

using PrintOutput = PrintTest;

struct CharacterSetCase {
  const char* locale;
  const char* path;  // FILE: a file in the test's directory
  bool utf8;
};

TEST_F(PrintOutput, AFileGetsUtf8InAUtf8LocaleAndADeviceTheBytes) {
  // Only a file opened under a UTF-8 locale gets UTF-8; under the C locale, and for a device such
  // as /dev/null, the code-page bytes are written as they are.
  const CharacterSetCase cases[] = {
      {"C.UTF-8", "FILE", true}, {"C", "FILE", false}, {"C.UTF-8", "/dev/null", false}};
  for (const CharacterSetCase& c : cases) {
    setenv("LC_ALL", c.locale, 1);
    PrintChannel channel;
    channel.destination = PrintDestination::File;
    channel.outputName = std::string(c.path) == "FILE" ? PathOf("FILE") : c.path;
    ASSERT_TRUE(OpenPrintOutput(channel, OutputMode::Create));
    EXPECT_EQ(channel.utf8Output, c.utf8) << c.locale << " " << c.path;
    WritePrintOutput(channel, "\xC4\r\n");
    EXPECT_TRUE(ClosePrintOutput(channel));
    // /dev/null cannot be read back, so only the file cases check their content.
    if (channel.outputName == PathOf("FILE")) {
      EXPECT_EQ(ReadFile(PathOf("FILE")), c.utf8 ? "\u2500\r\n" : "\xC4\r\n");
    }
  }
}

TEST_F(PrintOutput, ACommandGetsUtf8InAUtf8LocaleAndRunsOnlyWhenSomethingIsPrinted) {
  setenv("LC_ALL", "C.UTF-8", 1);
  // A TWYNEPRO_LPT2 value beginning with '|' is a command that receives the output; here it writes
  // into FILE.
  setenv("TWYNEPRO_LPT2", ("|cat > " + PathOf("FILE")).c_str(), 1);
  PrintChannel channel;
  channel.destination = PrintDestination::Printer;
  channel.outputName = "LPT2";
  ASSERT_TRUE(OpenPrintOutput(channel, OutputMode::Append));
  EXPECT_TRUE(ClosePrintOutput(channel));
  // Opening and closing with nothing written leaves FILE absent, so the command has not run.
  EXPECT_FALSE(std::filesystem::exists(PathOf("FILE")));
  ASSERT_TRUE(OpenPrintOutput(channel, OutputMode::Append));
  WritePrintOutput(channel, "\xB3\f\r\n");
  EXPECT_TRUE(ClosePrintOutput(channel));
  // Once something is written the command runs, and the B3 byte arrives as UTF-8.
  EXPECT_EQ(ReadFile(PathOf("FILE")), "\u2502\f\r\n");
}

}  // namespace
