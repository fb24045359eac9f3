/*
 * Tests the file set-up helpers. FullPath resolves a name's directory through the file system.
 * SplitName splits a name into a directory and an entry. TempFilePath places the temporary file
 * beside the file it replaces. RuntimeErrorNumber maps an errno and an activity to a runtime error
 * number. FileCanBeRead opens only readable regular names.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "full_path.h"
#include "runtime_error.h"
#include "set_up_files.h"

namespace {

// The directory part is resolved as the system resolves it; the last
// component stays as typed.
TEST(FullPath, ResolvesTheDirectoryAsTheSystemDoes) {
  char made[] = "/tmp/twyne-path-XXXXXX";
  ASSERT_NE(mkdtemp(made), nullptr);
  // /tmp may itself lie behind a symlink, so resolved expectations use real, and names left as
  // written use made.
  char* resolved = realpath(made, nullptr);
  const std::string dir = made, real = resolved;
  free(resolved);
  mkdir((dir + "/real").c_str(), 0755);
  mkdir((dir + "/real/sub").c_str(), 0755);
  ASSERT_EQ(symlink("real/sub", (dir + "/link").c_str()), 0);
  // link points to real/sub, so link/.. is real, not dir. A missing directory leaves the name
  // unresolved, and a trailing slash is dropped.
  const std::pair<std::string, std::string> cases[] = {
      {dir + "/link/../List.TXT", real + "/real/List.TXT"},
      {dir + "/real/./sub//x", real + "/real/sub/x"},
      {dir + "/nosuchdir/../f", dir + "/f"},  // left as written
      {dir + "/f/", dir + "/f"},
      {"/", "/"},
      {"/a", "/a"},
  };
  for (const auto& [name, full] : cases) EXPECT_EQ(FullPath(name), full) << name;
  std::filesystem::remove_all(dir);
}

TEST(SplitName, GivesTheDirectoryAndTheEntryAsTheSystemReadsThem) {
  EXPECT_EQ(SplitName("list").directory, ".");
  EXPECT_EQ(SplitName("/list").directory, "/");
  EXPECT_EQ(SplitName("a/../b/list").directory, "a/../b");
  EXPECT_EQ(SplitName("a/../b/list").entry, "list");
  // A trailing slash leaves an empty entry.
  EXPECT_EQ(SplitName("f/").entry, "");
}

TEST(TempFilePath, LiesBesideTheFileItReplaces) {
  EXPECT_EQ(TempFilePath("/data/Lists/a.txt"), "/data/Lists/#temp_m#.$$$");
  EXPECT_EQ(TempFilePath("/a.txt"), "/#temp_m#.$$$");
}

TEST(RuntimeErrorNumber, KeepsTheNumbersBatchFilesTest) {
  struct Case {
    int error;
    Activity activity;
    int number;
  };
  // One errno can map to different numbers by activity. EIO gives 101 when writing and 100
  // otherwise. ENOENT gives 3 when opening but 5 for other activities. An errno of 0 while writing
  // still gives 101.
  const Case cases[] = {
      {ENOENT, Activity::Opening, 3},  {ENOTDIR, Activity::Opening, 3},
      {ENOENT, Activity::Other, 5},    {EMFILE, Activity::Opening, 4},
      {ENFILE, Activity::Writing, 4},  {EACCES, Activity::Opening, 5},
      {EPERM, Activity::Other, 5},     {EROFS, Activity::Opening, 5},
      {ETXTBSY, Activity::Opening, 5}, {EISDIR, Activity::Opening, 5},
      {EXDEV, Activity::Other, 17},    {ENOSPC, Activity::Writing, 101},
      {EDQUOT, Activity::Writing, 101}, {EFBIG, Activity::Writing, 101},
      {0, Activity::Writing, 101},     {EIO, Activity::Reading, 100},
      {EIO, Activity::Writing, 101},   {EIO, Activity::Other, 100},
      {EIO, Activity::Opening, 100},
      {EBUSY, Activity::Opening, 5},   {ENOMEM, Activity::Other, 203},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuntimeErrorNumber(c.error, c.activity), c.number) << "errno " << c.error;
  }
}

TEST(FileCanBeRead, OpensFilesButNotDirectoriesOrMissingNames) {
  char directory[] = "/tmp/twyne-setup-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string file = std::string(directory) + "/list";
  // The file is created empty and closed at once; being empty does not stop it from being read.
  close(open(file.c_str(), O_WRONLY | O_CREAT, 0644));

  const int fd = FileCanBeRead(file);
  EXPECT_GE(fd, 0);
  close(fd);
  // A directory, a missing name and a path below a regular file all give -1.
  EXPECT_EQ(FileCanBeRead(directory), -1);
  EXPECT_EQ(FileCanBeRead(file + "-missing"), -1);
  EXPECT_EQ(FileCanBeRead(file + "/below-a-file"), -1);

  unlink(file.c_str());
  rmdir(directory);
}

}  // namespace
