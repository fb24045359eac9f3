// The printers LPT1 to LPT3 on this system: where each goes, whether it is
// ready, and print jobs sent to paths and print commands that work or fail.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

#include "console/console_state.h"
#include "help/colours/colour_scheme.h"
#include "help/print/print_set_up.h"
#include "help/print/print_channel.h"
#include "help/print/print_output.h"
#include "help/print/printer_ports.h"
#include "print_fixture.h"

namespace {

using PrinterDestination = PrintTest;
using KeyList = std::vector<KeyCode>;

const std::string OutputError = " Output error.  Press any key to abort. ";
const std::string NotOnLine = " Printer not on-line.  Correct and press any key to print.  (ESCAPE aborts) ";

// F6 on Overview to LPT1 with continuous printing.
const KeyList ToLpt1 = {Key::F6, 'P', '1', '0', Key::Return};

struct JobCase {
  std::string setting;  // TWYNEPRO_LPT1; FILE stands for a file in the test's directory
  KeyList answers;      // to the messages the job shows
  std::vector<std::string> messages;
  bool printed;  // into FILE
};

const JobCase JobCases[] = {
    {"FILE", {}, {}, true},
    {"|cat > FILE", {}, {}, true},
    {"|LC_ALL=C cat >> FILE", {}, {}, true},
    {"|cat > FILE; false", {' '}, {OutputError}, true},
    {"|cat > /dev/null", {}, {}, false},
    {"/dev/full", {' '}, {OutputError}, false},
    {"/no/such/dir/FILE", {' ', ' '}, {NotOnLine, OutputError}, false},
    {"/no/such/dir/FILE", {Key::Escape}, {NotOnLine}, false},
    {"|no-such-print-command", {' ', ' '}, {NotOnLine, OutputError}, false},
};

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), by);
  return text;
}

// Whatever happens to the job, the session goes on: Down moves the bar.
TEST_F(PrinterDestination, JobsGoToTheSettingOrEndWithAMessage) {
  for (const JobCase& c : JobCases) {
    SCOPED_TRACE(c.setting);
    ThePrintChannel = PrintChannel{};
    terminal.framesAtKeyReads.clear();
    std::filesystem::remove(PathOf("FILE"));
    setenv("TWYNEPRO_LPT1", Replaced(c.setting, "FILE", PathOf("FILE")).c_str(), 1);
    Loop(ToLpt1 + c.answers + KeyList{Key::Down});
    const std::string printed = ReadFile(PathOf("FILE"));
    EXPECT_EQ(printed.starts_with("OVERVIEW\r\n"), c.printed) << c.setting;
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_NE(RowAtKey(ToLpt1.size() + i, 13).find(c.messages[i]), std::string::npos) << c.setting;
      if (c.messages[i] == OutputError) {
        EXPECT_EQ(CellAt(terminal.framesAtKeyReads[ToLpt1.size() + i], 21, 13).attr, 0x4F) << "white on red";
      }
    }
    const bool failed = !c.messages.empty();
    EXPECT_EQ(ThePrintChannel.destination == PrintDestination::None, failed) << c.setting;
    EXPECT_EQ(session.currentTopic, 2) << c.setting;
  }
}

TEST_F(PrinterDestination, AFullFileSystemEndsTheJobWithTheOutputError) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  const std::string disk = PathOf("disk");
  std::filesystem::create_directory(disk);
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4k") != 0) GTEST_SKIP() << "tmpfs cannot be mounted here";
  struct Unmount {
    std::string path;
    ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
  } unmount{disk};
  std::ofstream(disk + "/filler") << std::string(4096 - 100, 'x');
  setenv("TWYNEPRO_LPT1", (disk + "/FILE").c_str(), 1);
  Loop(ToLpt1 + KeyList{' ', Key::Down});
  EXPECT_NE(RowAtKey(ToLpt1.size(), 13).find(OutputError), std::string::npos);
  EXPECT_EQ(ThePrintChannel.destination, PrintDestination::None);
  EXPECT_EQ(session.currentTopic, 2);
}

TEST_F(PrinterDestination, APrinterIsAskedForItsPortThenThePageLength) {
  setenv("TWYNEPRO_LPT2", PathOf("FILE").c_str(), 1);
  Loop({Key::F6, 'P', '7', '2', '0', Key::Return});
  EXPECT_EQ(RowAtKey(2, 11).substr(12, 55),
            "\xBA  Please enter the parallel printer port number to   \xBA");
  EXPECT_EQ(RowAtKey(2, 15).substr(15, 49), "to a file, then COPY to the port.  (1/2/3/ESCAPE)");
  EXPECT_EQ(terminal.bells, 1) << "7 is no port";
  EXPECT_EQ(RowAtKey(4, 18).substr(12, 55), "\xC8\xCD\xCD\xCDMake sure the printer is reset to \"top of form\"\xCD\xCD\xCD\xBC");
  EXPECT_EQ(ThePrintChannel.outputName, "LPT2");
  EXPECT_EQ(PrinterPort, 1);
  EXPECT_TRUE(ReadFile(PathOf("FILE")).starts_with("OVERVIEW\r\n"));
}

// A port without its device has no printer, even where a file could be made
// in its place (as root in /dev).
TEST_F(PrinterDestination, APortWithoutItsDeviceIsNotOnLineAndNothingIsCreated) {
  if (std::filesystem::exists("/dev/lp2")) GTEST_SKIP() << "this machine has a third parallel port";
  unsetenv("TWYNEPRO_LPT3");
  Loop({Key::F6, 'P', '3', '0', Key::Return, ' ', ' ', Key::Down});
  EXPECT_NE(RowAtKey(5, 13).find(NotOnLine), std::string::npos);
  EXPECT_NE(RowAtKey(6, 13).find(OutputError), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("/dev/lp2"));
  std::filesystem::remove("/dev/lp2");
  EXPECT_EQ(ThePrintChannel.destination, PrintDestination::None);
}

struct WarningColourCase {
  bool sound;
  std::uint8_t attribute;
};

// With the pop-up border made the colour of its background, the printer
// message comes in white (blinking without sound) on blue, or on black.
TEST_F(PrinterDestination, TheNotOnLineMessageStaysVisibleWhenTheBorderIsHidden) {
  setenv("TWYNEPRO_LPT1", "/no/such/dir/FILE", 1);
  const WarningColourCase cases[] = {{true, 0x1F}, {false, 0x9F}};
  for (const WarningColourCase& c : cases) {
    ThePrintChannel = PrintChannel{};
    terminal.framesAtKeyReads.clear();
    TheSettingsBlock.savedColours = TheSettingsBlock.defaultColours;
    Entry(TheSettingsBlock.savedColours, 2) = Entry(TheSettingsBlock.savedColours, 11);
    const KeyList sound = c.sound ? KeyList{} : KeyList{Key::F3};
    Loop(sound + ToLpt1 + KeyList{' ', ' '});
    const std::size_t message = sound.size() + ToLpt1.size();
    EXPECT_NE(RowAtKey(message, 13).find(NotOnLine), std::string::npos);
    EXPECT_EQ(CellAt(terminal.framesAtKeyReads[message], 3, 13).attr, c.attribute) << c.sound;
  }
  // A black-and-white display maps the colours; called with equal ones:
  terminal.framesAtKeyReads.clear();
  TheConsoleState.ColourDisplay = false;
  SoundOn = true;
  Keys({' ', ' '});
  EXPECT_FALSE(CheckPrinterOnLine(3, 3));
  EXPECT_EQ(CellAt(terminal.framesAtKeyReads[0], 3, 13).attr, 0x0F);
}

struct TargetCase {
  int port;
  const char* setting;  // nullptr: not set
  PrintTarget target;
};

TEST_F(PrinterDestination, EachPortGoesToItsSettingOrItsDevice) {
  setenv("PATH", (dir / "empty").c_str(), 1);  // no lp on it
  const TargetCase cases[] = {
      {0, "|lp -d office", {true, "lp -d office"}},
      {1, "/tmp/printed.txt", {false, "/tmp/printed.txt"}},
      {2, "", {false, "/dev/lp2", true}},
      {1, nullptr, {false, "/dev/lp1", true}},
      {0, nullptr, {false, "/dev/lp0", true}},
  };
  std::ofstream(PathOf("lp")) << "#!/bin/sh\n";
  std::filesystem::permissions(PathOf("lp"), std::filesystem::perms::owner_all);
  for (const TargetCase& c : cases) {
    const std::string variable = "TWYNEPRO_LPT" + std::to_string(c.port + 1);
    if (c.setting) setenv(variable.c_str(), c.setting, 1); else unsetenv(variable.c_str());
    const PrintTarget target = PrinterTarget(c.port);
    EXPECT_EQ(target.isCommand, c.target.isCommand) << variable;
    EXPECT_EQ(target.where, c.target.where) << variable;
    EXPECT_EQ(target.mustExist, c.target.mustExist) << variable;
  }
  // With no parallel port, LPT1 is the default CUPS queue.
  unsetenv("TWYNEPRO_LPT1");
  setenv("PATH", dir.c_str(), 1);
  if (!std::filesystem::exists("/dev/lp0")) {
    EXPECT_EQ(PrinterTarget(0).where, "lp");
  }
}
}  // namespace
