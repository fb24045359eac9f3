// Where the colours go: the program file or the user's own copy, by where the
// program file lies and whose it is.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "colour_test_files.h"
#include "help/colours/colour_save_place.h"

namespace {

constexpr uid_t Root = 0;
constexpr uid_t Alice = 1000;
constexpr uid_t Bob = 1001;
constexpr auto File = ColourSavePlace::ProgramFile;
constexpr auto Copy = ColourSavePlace::UserCopy;

struct PlaceCase {
  const char* path;
  uid_t owner;
  uid_t user;
  ColourSavePlace place;
};

const PlaceCase Cases[] = {
    // Installed by a package or make install: never written, even by root.
    {"/usr/bin/twynepro", Root, Root, Copy},
    {"/usr/bin/twynepro", Root, Alice, Copy},
    {"/usr/local/bin/twynepro", Root, Root, Copy},
    {"/usr/local/bin/twynepro", Alice, Alice, Copy},
    {"/bin/twynepro", Root, Root, Copy},
    {"/sbin/twynepro", Root, Root, Copy},
    {"/lib/twyne/twynepro", Root, Root, Copy},
    {"/lib64/twynepro", Root, Root, Copy},
    {"/libexec/twyne/twynepro", Root, Root, Copy},
    {"/opt/twyne/bin/twynepro", Root, Root, Copy},
    {"/opt/twyne/bin/twynepro", Alice, Alice, Copy},
    {"//usr//bin/twynepro", Root, Root, Copy},
    // Elsewhere the user's own program file takes the colours.
    {"/home/alice/twyne/build/twynepro", Alice, Alice, File},
    {"/home/alice/bin/twynepro", Alice, Alice, File},
    {"/root/twyne/build/twynepro", Root, Root, File},
    {"/tmp/root/usr/bin/twynepro", Alice, Alice, File},
    {"/usrlocal/twynepro", Alice, Alice, File},
    {"/optional/twynepro", Alice, Alice, File},
    {"/home/alice/opt/twynepro", Alice, Alice, File},
    // Someone else's program file is left to its owner, root's included.
    {"/home/alice/bin/twynepro", Alice, Root, Copy},
    {"/home/alice/bin/twynepro", Alice, Bob, Copy},
    {"/srv/tools/twynepro", Root, Alice, Copy},
    // A path that is not absolute says nothing of where the file lies.
    {"", Alice, Alice, Copy},
    {"build/twynepro", Alice, Alice, Copy},
};

TEST(ColourSavePlace, FollowsWhereTheProgramFileLiesAndWhoseItIs) {
  for (const PlaceCase& c : Cases) {
    EXPECT_EQ(ColourSavePlaceFor(c.path, c.owner, c.user), c.place)
        << c.path << " owned by " << c.owner << ", run by " << c.user;
  }
}

// A program file installed into a system-like prefix of a temporary root, as
// a package would place it: its owner as the file system reports it.
TEST(ColourSavePlace, AProgramInstalledUnderARootsUsrIsNeverWritten) {
  TempFolder root;
  const std::filesystem::path program = root.path / "usr/bin/twynepro";
  std::filesystem::create_directories(program.parent_path());
  std::ofstream(program) << "program\n";
  const struct stat facts = FileFacts(program);
  const std::string inItsRoot = "/" + program.lexically_relative(root.path).string();
  EXPECT_EQ(ColourSavePlaceFor(inItsRoot, facts.st_uid, ::geteuid()), Copy);
  EXPECT_EQ(ColourSavePlaceFor(program.string(), facts.st_uid, ::geteuid()), File);
}

}  // namespace
