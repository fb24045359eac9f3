// make install and make uninstall, staged in a folder of their own through
// DESTDIR: uninstall takes away what install put there and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "command_output.h"

namespace {
namespace fs = std::filesystem;

const std::string BuildFolder = BUILD_FOLDER;
const std::string Uninstall = std::string(SOURCE_FOLDER) + "/scripts/uninstall";

const char* const Installed[] = {"usr/local/bin/twyne", "usr/local/bin/twynepro", "usr/local/bin/twynelist",
                                 "usr/local/share/man/man1/twyne.1.gz", "usr/local/share/man/man1/twynepro.1.gz",
                                 "usr/local/share/man/man1/twynelist.1.gz"};

TEST(Installation, UninstallRemovesWhatInstallPutThereAndNothingElse) {
  char name[] = "/tmp/twyne-install.XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const fs::path stage = name;
  fs::create_directories(stage / "usr/local/bin");
  std::ofstream(stage / "usr/local/bin/someone-elses") << "stays\n";

  // The component install writes its own manifest, not the one that a real
  // make install left for make uninstall.
  const std::string destdir = "DESTDIR=" + ShellWord(stage.string()) + " ";
  const CommandOutput install = RunCommand(destdir + "cmake --install " + ShellWord(BuildFolder) +
                                           " --prefix /usr/local --component twyne");
  ASSERT_EQ(install.status, 0) << install.text;
  for (const char* file : Installed) EXPECT_TRUE(fs::is_regular_file(stage / file)) << file;
  EXPECT_EQ(fs::status(stage / "usr/local/bin/twyne").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

  const CommandOutput uninstall =
      RunCommand(destdir + ShellWord(Uninstall) + " " + ShellWord(BuildFolder + "/install_manifest_twyne.txt"));
  EXPECT_EQ(uninstall.status, 0) << uninstall.text;
  for (const char* file : Installed) EXPECT_FALSE(fs::exists(stage / file)) << file;
  EXPECT_TRUE(fs::exists(stage / "usr/local/bin/someone-elses"));
  fs::remove_all(stage);
}

}  // namespace
