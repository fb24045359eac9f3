// The Debian package, made by CPack as `make deb` makes it, unpacked into a
// folder of its own and run from there as an installed system would run it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "command_output.h"
#include "tmux_session.h"

namespace {
namespace fs = std::filesystem;

const std::string CPackConfig = CPACK_CONFIG;

bool Shows(const std::vector<std::string>& rows, std::string_view text) {
  for (const std::string& row : rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// A session opens on the welcome page, where any ordinary key leads to the
// Help screen, whose bottom frame names F3. The page drops keys typed before
// it waits for one, so the key goes once the page stands still, and again if
// the page is still there after that.
bool ReachHelpScreen(const TmuxSession& tmux) {
  for (int tries = 0; tries < 20; ++tries) {
    const std::vector<std::string> rows = SteadyRows(tmux);
    if (Shows(rows, "F3 toggles Sound")) return true;
    if (Shows(rows, "Welcome to TWYNELIST")) SendKeys(tmux, {"Space"});
  }
  return false;
}

class DebianPackage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* tool : {"cpack", "dpkg-deb", "dpkg-shlibdeps"})
      if (!CommandInstalled(tool)) return;
    char name[] = "/tmp/twyne-package.XXXXXX";
    if (mkdtemp(name) == nullptr) return;
    folder = name;
    // Under umask 077 CMake makes the staging folders 0700; the package must
    // not carry that into /usr.
    made = RunCommand("umask 077; cpack -G DEB -B " + ShellWord(folder) + " --config " + ShellWord(CPackConfig));
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".deb") package = entry.path();
  }
  static void TearDownTestSuite() {
    if (!folder.empty()) fs::remove_all(folder);
  }
  void SetUp() override {
    if (folder.empty()) GTEST_SKIP() << "cpack, dpkg-deb and dpkg-shlibdeps are needed to make the package";
    ASSERT_FALSE(package.empty()) << made.text;
  }
  static std::string Field(const std::string& name) {
    return RunCommand("dpkg-deb -f " + ShellWord(package) + " " + name).text;
  }
  static std::string Unpacked() {
    const std::string root = folder + "/root";
    if (!fs::exists(root)) RunCommand("dpkg -x " + ShellWord(package) + " " + ShellWord(root));
    return root;
  }

  static std::string folder, package;
  static CommandOutput made;
};
std::string DebianPackage::folder, DebianPackage::package;
CommandOutput DebianPackage::made;

// Each entry as `dpkg-deb -c` lists it: mode, owner/group and name. The
// package is made as an ordinary user, under any umask, and still installs
// files that belong to root and that everyone may read.
TEST_F(DebianPackage, HoldsTheProgramsManualPagesCopyrightAndChangelogOnly) {
  const CommandOutput listing = RunCommand("dpkg-deb -c " + ShellWord(package) + " | awk '{print $1, $2, $6}'");
  EXPECT_EQ(listing.text,
            "drwxr-xr-x root/root ./usr/\n"
            "drwxr-xr-x root/root ./usr/bin/\n"
            "-rwxr-xr-x root/root ./usr/bin/twyne\n"
            "-rwxr-xr-x root/root ./usr/bin/twynelist\n"
            "-rwxr-xr-x root/root ./usr/bin/twynepro\n"
            "drwxr-xr-x root/root ./usr/share/\n"
            "drwxr-xr-x root/root ./usr/share/doc/\n"
            "drwxr-xr-x root/root ./usr/share/doc/twyne/\n"
            "-rw-r--r-- root/root ./usr/share/doc/twyne/changelog.Debian.gz\n"
            "-rw-r--r-- root/root ./usr/share/doc/twyne/copyright\n"
            "drwxr-xr-x root/root ./usr/share/man/\n"
            "drwxr-xr-x root/root ./usr/share/man/man1/\n"
            "-rw-r--r-- root/root ./usr/share/man/man1/twyne.1.gz\n"
            "-rw-r--r-- root/root ./usr/share/man/man1/twynelist.1.gz\n"
            "-rw-r--r-- root/root ./usr/share/man/man1/twynepro.1.gz\n");
  EXPECT_EQ(Field("Package"), "twyne\n");
}

// The control file as `dpkg-deb -I` shows it: the summary, then each line of
// the long description after one space, and " ." between its paragraphs.
TEST_F(DebianPackage, DescriptionIsASummaryAndParagraphsAsDebianWritesThem) {
  const CommandOutput info = RunCommand("dpkg-deb -I " + ShellWord(package) + " control");
  const std::string& control = info.text;
  const auto start = control.find("Description: ");
  ASSERT_NE(start, std::string::npos) << control;
  std::string description;
  for (size_t at = start; at < control.size();) {
    const size_t end = control.find('\n', at) + 1;
    if (at != start && control[at] != ' ') break;
    description += control.substr(at, end - at);
    at = end;
  }
  EXPECT_EQ(description,
            "Description: merge sorted text lists; full-screen help for the merge command\n"
            " twyne merges two sorted plain-text lists line by line into a third file or\n"
            " in place, dropping or keeping duplicates, case-sensitive or not, ascending\n"
            " or descending, in one pass and constant memory.\n"
            " .\n"
            " twynepro is a full-screen, keyboard-driven reference for the professional\n"
            " edition's merge command; twynelist is that merge engine, with the\n"
            " reference as its front door.\n");
  EXPECT_NE(control.find("\nMaintainer: The twyne developers <twyne@localhost>\n"), std::string::npos) << control;
  EXPECT_EQ(control.find("Homepage:"), std::string::npos) << "no homepage is set";
}

TEST_F(DebianPackage, CopyrightIsMachineReadableAndChangelogNamesThisVersion) {
  const std::string root = Unpacked();
  const CommandOutput copyright = RunCommand("cat " + ShellWord(root + "/usr/share/doc/twyne/copyright"));
  EXPECT_EQ(copyright.text.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u)
      << copyright.text;
  for (const char* field : {"\nUpstream-Name: twyne\n", "\nFiles: *\n", "\nCopyright: 2026 the twyne authors\n",
                            "\nLicense: Expat\n Permission is hereby granted"})
    EXPECT_NE(copyright.text.find(field), std::string::npos) << field;
  const CommandOutput changelog =
      RunCommand("gzip -dc " + ShellWord(root + "/usr/share/doc/twyne/changelog.Debian.gz"));
  EXPECT_EQ(changelog.status, 0);
  std::string version = Field("Version");
  version.pop_back();  // its line end
  EXPECT_EQ(changelog.text.rfind("twyne (" + version + ") ", 0), 0u) << changelog.text;
  EXPECT_NE(changelog.text.find("\n -- The twyne developers <twyne@localhost>  "), std::string::npos);
}

TEST_F(DebianPackage, DependsOnTheLibrariesTheProgramsUse) {
  const std::string depends = Field("Depends");
  for (const char* library : {"libc6 ", "libstdc++6 ", "libtinfo6 "})
    EXPECT_NE(depends.find(library), std::string::npos) << library << "in " << depends;
}

TEST_F(DebianPackage, InstalledTwyneShowsItsUsage) {
  const CommandOutput usage = RunCommand(ShellWord(Unpacked() + "/usr/bin/twyne"));
  EXPECT_EQ(usage.status, 0);
  EXPECT_NE(usage.text.find("Syntax:  TWYNE FileName1 [FileName2] [FileName3] [/C] [/D] [/K]"), std::string::npos)
      << usage.text;
}

TEST_F(DebianPackage, InstalledTwyneproShowsHelpAndLeavesWithEscape) {
  ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps";
  TmuxSession tmux(ShellWord(Unpacked() + "/usr/bin/twynepro") + "; echo \"exit status $?\"; exec sleep 600");
  ASSERT_TRUE(ReachHelpScreen(tmux));
  EXPECT_TRUE(Shows(CaptureRows(tmux), "TWYNELIST Professional v3.00"));
  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "exit status 0"));
  EXPECT_TRUE(Shows(CaptureRows(tmux), "Happy Merging!"));
}

}  // namespace
