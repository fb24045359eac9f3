/*
 * Drives a private tmux server through its command-line client: each operation forks tmux with the
 * session's own -L socket name and reads its standard output through a pipe. The TmuxSession
 * constructor starts the detached 80 x 25 session and records the socket path, which the
 * destructor removes after killing the server. Screen reads capture the pane and pad or cut it to
 * 25 rows; SteadyRows and WaitForText poll those captures every 25 ms until a condition holds or a
 * deadline passes.
 */
#include "tmux_session.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;

constexpr int Columns = 80;
constexpr int Rows = 25;
// The session name; -t main addresses its active pane.
constexpr const char* Target = "main";
constexpr auto PollInterval = 25ms;
// SteadyRows returns once captures have matched for 250 ms, but gives up after 10 s and returns
// the last capture.
constexpr auto SteadyFor = 250ms;
constexpr auto SteadyLimit = 10s;

struct RunResult {
  int status = -1;
  std::string output;
};

// Runs a program with its arguments, no shell between, and collects what it
// writes to standard output.
RunResult Run(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("tmux_session: pipe failed");
  const pid_t child = fork();
  if (child == 0) {
    // Only standard output is piped; standard error is inherited, so tmux messages go to the
    // test's own output, not into the result.
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // execvp searches PATH, so env and tmux need no full path; 127 is the shell's code for a
    // command that cannot run.
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  RunResult result;
  char buffer[4096];
  // The pipe is drained to end of file before waitpid, so a child that fills the pipe is never
  // left blocked.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Every tmux call speaks UTF-8 (-u) to our own server and reads no
// configuration file.
RunResult Tmux(const TmuxSession& tmux, std::vector<std::string> args) {
  // TMUX is removed so tmux does not see the test as nested inside another session, and LC_ALL so
  // that LANG=C.UTF-8 takes effect.
  std::vector<std::string> full{"env", "-u", "TMUX", "-u", "LC_ALL", "LANG=C.UTF-8", "tmux", "-u", "-L", tmux.server, "-f", "/dev/null"};
  full.insert(full.end(), args.begin(), args.end());
  return Run(full);
}

std::string UniqueServerName() {
  static int sessions = 0;
  // Process ID plus a per-process counter, e.g. twyne-test-4242-1 then twyne-test-4242-2, keeps
  // servers of concurrent test processes and of successive sessions apart.
  return "twyne-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
}

std::vector<std::string> SplitRows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  // Lines beyond 25 are dropped and a short capture is padded with empty rows, so callers can
  // always index rows 0 to 24.
  for (std::string line; rows.size() < Rows && std::getline(lines, line);) rows.push_back(line);
  rows.resize(Rows);
  return rows;
}

std::vector<std::string> Capture(const TmuxSession& tmux, bool styled) {
  std::vector<std::string> args{"capture-pane", "-p", "-t", Target};
  if (styled) args.push_back("-e");
  return SplitRows(Tmux(tmux, args).output);
}

// A user's own saved colours must not change what the tests see.
constexpr const char* NoUserColours = "XDG_CONFIG_HOME=/nonexistent/twynepro-tests";

bool Shows(const std::vector<std::string>& rows, std::string_view text) {
  for (const std::string& row : rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}
}  // namespace

TmuxSession::TmuxSession(const std::string& shellCommand) : server(UniqueServerName()) {
  // The pane's program gets a cleared locale, no NO_COLOR or TMUX, a fixed TERM and LANG and an
  // XDG_CONFIG_HOME that does not exist; the ";" runs set-option in the same tmux call, so a
  // finished command leaves its pane readable.
  const RunResult started =
      Tmux(*this, {"new-session", "-d", "-s", Target, "-x", std::to_string(Columns), "-y", std::to_string(Rows),
                   "env", "-u", "TMUX", "-u", "LC_ALL", "-u", "LC_CTYPE", "-u", "NO_COLOR", "TERM=tmux-256color",
                   "LANG=C.UTF-8", NoUserColours, "/bin/sh", "-c", shellCommand, ";", "set-option", "-w", "-t", Target,
                   "remain-on-exit", "on"});
  if (started.status != 0) throw std::runtime_error("tmux_session: could not start tmux (is it installed?)");
  // Asked for after start, since tmux chooses where the socket lives.
  socketPath = PaneValue(*this, "socket_path");
}

TmuxSession::~TmuxSession() {
  Tmux(*this, {"kill-server"});
  if (!socketPath.empty()) unlink(socketPath.c_str());
}

bool TmuxInstalled() { return Run({"tmux", "-V"}).status == 0; }

void SendKeys(const TmuxSession& tmux, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) Tmux(tmux, {"send-keys", "-t", Target, std::string(name)});
}

void SendText(const TmuxSession& tmux, std::string_view text) {
  Tmux(tmux, {"send-keys", "-t", Target, "-l", std::string(text)});
}

void PasteText(const TmuxSession& tmux, std::string_view text) {
  Tmux(tmux, {"set-buffer", "-b", "test-paste", std::string(text)});
  // -p brackets the paste only when the program asked for it, and -d deletes the named buffer
  // afterwards.
  Tmux(tmux, {"paste-buffer", "-p", "-d", "-b", "test-paste", "-t", Target});
}

// A second window keeps the server, and so the session's end, as it was.
void ClosePane(const TmuxSession& tmux) {
  // -d makes the window without switching to it, and "main:" lets tmux pick the next free index.
  Tmux(tmux, {"new-window", "-d", "-t", std::string(Target) + ":", "sleep 600"});
  Tmux(tmux, {"kill-pane", "-t", std::string(Target) + ":0"});
}

std::vector<std::string> CaptureRows(const TmuxSession& tmux) { return Capture(tmux, false); }
std::vector<std::string> CaptureStyledRows(const TmuxSession& tmux) { return Capture(tmux, true); }

std::vector<std::string> SteadyRows(const TmuxSession& tmux) {
  // sameSince resets on each change; a screen that changes at 100 ms and then holds is returned at
  // about 350 ms.
  const auto limit = std::chrono::steady_clock::now() + SteadyLimit;
  std::vector<std::string> rows = CaptureRows(tmux);
  auto sameSince = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(PollInterval);
    std::vector<std::string> now = CaptureRows(tmux);
    if (now != rows) {
      rows = std::move(now);
      sameSince = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - sameSince >= SteadyFor) {
      break;
    }
  }
  return rows;
}

bool WaitForText(const TmuxSession& tmux, std::string_view text, int seconds) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    // The screen is checked before the deadline, so a wait of 0 seconds still looks once.
    if (Shows(CaptureRows(tmux), text)) return true;
    if (std::chrono::steady_clock::now() >= limit) return false;
    std::this_thread::sleep_for(PollInterval);
  }
}

std::string PaneValue(const TmuxSession& tmux, std::string_view variable) {
  std::string value = Tmux(tmux, {"display-message", "-p", "-t", Target, "#{" + std::string(variable) + "}"}).output;
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

int PaneChildPid(const TmuxSession& tmux) {
  const std::string shell = PaneValue(tmux, "pane_pid");
  // The first child listed for the shell's main thread is taken; a missing or empty file leaves
  // pid at 0.
  std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
  int pid = 0;
  children >> pid;
  return pid;
}

void ResizeWindow(const TmuxSession& tmux, int columns, int rows) {
  Tmux(tmux, {"resize-window", "-t", Target, "-x", std::to_string(columns), "-y", std::to_string(rows)});
}
