// make install and make uninstall (scripts/install, scripts/uninstall),
// staged in a folder of their own through DESTDIR: uninstall takes away what
// install put there, and the folders it made, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "command_output.h"

namespace {
namespace fs = std::filesystem;

const std::string BuildFolder = BUILD_FOLDER;
const std::string Scripts = std::string(SOURCE_FOLDER) + "/scripts/";

// Paths that install must create under each prefix; those whose parent folder is bin are checked
// as 0755 and all others as 0644.
const char* const Installed[] = {"bin/twyne", "bin/twynepro", "bin/twynelist", "share/man/man1/twyne.1.gz",
                                 "share/man/man1/twynepro.1.gz", "share/man/man1/twynelist.1.gz",
                                 "share/doc/twyne/copyright", "share/doc/twyne/changelog.Debian.gz"};

// Each test gets its own mkdtemp stage under /tmp, which is passed as DESTDIR and removed
// afterwards, so the scripts never write outside it.
class Installation : public ::testing::Test {
 protected:
  fs::path stage;
  void SetUp() override {
    char name[] = "/tmp/twyne-install.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    stage = name;
  }
  void TearDown() override { fs::remove_all(stage); }

  // Under umask 077, as a user with a private umask would run it.
  CommandOutput Run(const std::string& script, const std::string& prefix) const {
    // The script gets the build folder and the prefix as arguments and the stage through DESTDIR;
    // ShellWord quotes each piece, so paths with spaces pass through whole.
    return RunCommand("umask 077; DESTDIR=" + ShellWord(stage.string()) + " " + ShellWord(Scripts + script) + " " +
                      ShellWord(BuildFolder) + " " + ShellWord(prefix));
  }
  // Paths given here are relative to the stage, so they carry no leading slash.
  fs::perms Mode(const fs::path& path) const { return fs::status(stage / path).permissions(); }
};

TEST_F(Installation, UninstallRemovesTheFilesAndTheFoldersInstallMadeAndNothingElse) {
  // A file that install did not make, placed before it runs, must still be there after uninstall.
  fs::create_directories(stage / "usr/local/bin");
  std::ofstream(stage / "usr/local/bin/someone-elses") << "stays\n";

  // Two installs into two prefixes of one stage, so uninstall must tell their records apart.
  for (const char* prefix : {"/usr/local", "/opt/twyne"}) {
    const CommandOutput install = Run("install", prefix);
    ASSERT_EQ(install.status, 0) << install.text;
  }
  for (const char* prefix : {"usr/local/", "opt/twyne/"}) {
    for (const char* file : Installed) {
      const fs::path path = std::string(prefix) + file;
      ASSERT_TRUE(fs::is_regular_file(stage / path)) << path;
      const bool program = path.parent_path().filename() == "bin";
      EXPECT_EQ(Mode(path), program ? fs::perms(0755) : fs::perms(0644)) << path;
    }
  }
  // Folders install made itself, even deep ones, must come out 0755 despite umask 077.
  for (const char* folder : {"opt", "opt/twyne/bin", "opt/twyne/share/doc/twyne", "usr/local/share/man/man1"})
    EXPECT_EQ(Mode(folder), fs::perms(0755)) << folder;

  // Each destination has its own record: the first install is still known.
  const CommandOutput first = Run("uninstall", "/opt/twyne");
  EXPECT_EQ(first.status, 0) << first.text;
  // opt existed only because of the /opt/twyne install, so the whole tree goes with it.
  EXPECT_FALSE(fs::exists(stage / "opt"));

  // The trailing slash must still match the record kept for /usr/local.
  const CommandOutput second = Run("uninstall", "/usr/local/");
  EXPECT_EQ(second.status, 0) << second.text;
  EXPECT_TRUE(fs::exists(stage / "usr/local/bin/someone-elses"));
  EXPECT_FALSE(fs::exists(stage / "usr/local/bin/twyne"));
  // usr/local/bin stays because it held a file before install, while usr/local/share existed only
  // through install.
  EXPECT_FALSE(fs::exists(stage / "usr/local/share")) << "install made it";
}

// On a fresh stage with no record, uninstall must exit 1 and print the exact make line that would
// make one.
TEST_F(Installation, UninstallWithoutARecordSaysItDoesNotKnowWhatWasInstalled) {
  const CommandOutput uninstall = Run("uninstall", "/usr/local");
  EXPECT_EQ(uninstall.status, 1);
  EXPECT_NE(uninstall.text.find("has no record of an install into " + stage.string() + "/usr/local"),
            std::string::npos)
      << uninstall.text;
  EXPECT_NE(uninstall.text.find("make install DESTDIR=" + stage.string() + " PREFIX=/usr/local && make uninstall"),
            std::string::npos)
      << uninstall.text;
}

// A relative prefix must be refused before anything is written, so the stage stays empty.
TEST_F(Installation, APrefixThatIsNotAnAbsolutePathIsRefused) {
  const CommandOutput install = Run("install", "usr/local");
  EXPECT_EQ(install.status, 1);
  EXPECT_NE(install.text.find("PREFIX must be an absolute path"), std::string::npos) << install.text;
  EXPECT_TRUE(fs::is_empty(stage));
}

}  // namespace
