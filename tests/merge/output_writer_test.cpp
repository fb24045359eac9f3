// The merged list's writer when the system will not start its writing thread.

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <thread>

#include "memory_file.h"
#include "merge_lists.h"
#include "numbered_list.h"

namespace {

enum ChildResult { merged = 0, threadsStillStart = 90, cannotDropRoot = 91 };

// No process slot for the user: as root, only after becoming an ordinary user,
// since the limit does not bind root.
bool ForbidNewThreads() {
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) {
      return false;
    }
  }
  const rlimit none{0, 0};
  return setrlimit(RLIMIT_NPROC, &none) == 0;
}

bool ThreadsStart() {
  try {
    std::thread([] {}).join();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

// Runs in a child process, which alone has the limit.
int MergeWithoutThreads(int fd1, int fd2, int out) {
  if (!ForbidNewThreads()) return cannotDropRoot;
  if (ThreadsStart()) return threadsStillStart;
  MergeRequest request;
  request.fileNameCount = 2;
  MergeState state = StartMerge(fd1, fd2, out);
  state.output = OpenOutputWriter(out, 4096);  // many buffers' worth of output
  MergeLists(request, state);
  FlushOutput(state.output);
  return merged;
}

TEST(OutputWriter, WritesFromTheMergeWhenNoThreadCanStart) {
  const std::string odd = NumberedList(10001, 30000, 2), even = NumberedList(10000, 30000, 2);
  const std::string all = NumberedList(10000, 30000, 1);
  const int fd1 = MemoryFile(odd), fd2 = MemoryFile(even), out = MemoryFile("");
  const pid_t child = fork();
  if (child == 0) _exit(MergeWithoutThreads(fd1, fd2, out));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the merge ended with signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == threadsStillStart || WEXITSTATUS(status) == cannotDropRoot) {
    GTEST_SKIP() << "this system lets the test start threads whatever the limit";
  }
  EXPECT_EQ(WEXITSTATUS(status), merged);
  EXPECT_EQ(MemoryFileContents(out), all);
  close(fd1);
  close(fd2);
  close(out);
}

}  // namespace
