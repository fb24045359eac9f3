#include "twyne_fixture.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

TwyneRun TwyneRuns::RunStalled(const std::vector<std::string>& arguments,
                               const std::function<void(pid_t)>& meanwhile, const std::string& piped,
                               const RunOptions& options) {
  const std::string pipe = Path("pipe");
  mkfifo(pipe.c_str(), 0644);
  const StartedTwyne started = StartTwyne(arguments, dir.path, options);
  const int writer = open(pipe.c_str(), O_WRONLY);
  for (int i = 0; i < 500 && !Exists(Path(tempName)); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(Exists(Path(tempName)));
  meanwhile(started.pid);
  signal(SIGPIPE, SIG_IGN);
  if (write(writer, piped.data(), piped.size()) < 0) {
    // The run has ended already.
  }
  close(writer);
  const TwyneRun run = FinishTwyne(started);
  unlink(pipe.c_str());
  return run;
}
