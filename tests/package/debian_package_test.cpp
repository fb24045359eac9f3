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
    made = RunCommand("cpack -G DEB -B " + ShellWord(folder) + " --config " + ShellWord(CPackConfig));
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

TEST_F(DebianPackage, HoldsTheProgramsAndTheirManualPagesOnly) {
  const CommandOutput files = RunCommand("dpkg-deb --fsys-tarfile " + ShellWord(package) + " | tar -t | grep -v '/$'");
  EXPECT_EQ(files.text,
            "./usr/bin/twyne\n"
            "./usr/bin/twynelist\n"
            "./usr/bin/twynepro\n"
            "./usr/share/man/man1/twyne.1.gz\n"
            "./usr/share/man/man1/twynelist.1.gz\n"
            "./usr/share/man/man1/twynepro.1.gz\n");
  EXPECT_EQ(Field("Package"), "twyne\n");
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
