// The real program in a pseudo-terminal of 80 x 25: a move of the bar sends
// only what changed, so a slow line keeps up with the keys.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "help/session/brief_descriptions.h"

namespace {

struct ProgramInPty {
  int fd = -1;
  pid_t pid = -1;

  // The terminal's description and what COLORTERM says (unset when null).
  explicit ProgramInPty(const char* term = "xterm-256color", const char* colorterm = nullptr) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    const std::string program = TWYNEPRO_PROGRAM;
    pid = forkpty(&fd, nullptr, nullptr, &size);
    if (pid == 0) {
      setenv("TERM", term, 1);
      if (colorterm) {
        setenv("COLORTERM", colorterm, 1);
      } else {
        unsetenv("COLORTERM");
      }
      setenv("LANG", "C.UTF-8", 1);
      unsetenv("NO_COLOR");
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  ~ProgramInPty() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (fd >= 0) close(fd);
  }

  bool Readable(int milliseconds) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, milliseconds) > 0;
  }

  // What the program sends once it starts answering, until it is quiet.
  std::string Answer() {
    std::string out;
    if (!Readable(10000)) return out;
    char buffer[4096];
    do {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    } while (Readable(150));
    return out;
  }

  // What the program sends until the text has come.
  std::string AnswerWith(std::string_view text) {
    std::string out;
    while (out.find(text) == std::string::npos && Readable(10000)) out += Answer();
    return out;
  }

  std::string Press(std::string_view keyBytes) {
    EXPECT_EQ(write(fd, keyBytes.data(), keyBytes.size()), static_cast<ssize_t>(keyBytes.size()));
    return Answer();
  }

  int ExitCode() {
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

constexpr std::string_view Down = "\x1bOB";  // the keypad form the full screen asks the terminal for
constexpr std::string_view PgDn = "\x1b[6~";
constexpr std::string_view End = "\x1bOF";

bool WithDefault(int topic) { return KindOfTopic(topic) == DescriptionKind::WithDefault; }
bool FreeText(int topic) { return KindOfTopic(topic) == DescriptionKind::FreeText; }

struct ColourCase {
  const char* term;
  const char* colorterm;
  std::size_t mostForAMove;
  std::size_t mostBetweenDefaults;
};

// rxvt-unicode's 88 colours drawn with the terminal's own sixteen, xterm's
// with the 256-colour palette's entries, and in 24-bit colour: a colour
// costs 2, 8 and up to 16 bytes, so the fuller colours may send a little more.
const ColourCase ColourCases[] = {
    {"rxvt-unicode", nullptr, 1200, 400},
    {"xterm-256color", nullptr, 1200, 430},
    {"xterm-256color", "truecolor", 1200, 500},
};

// Every move down the menu, so every topic is reached once from its
// neighbour, with xterm's descriptions.
TEST(TerminalBytes, AMoveSendsOnlyWhatChanged) {
  for (const ColourCase& c : ColourCases) {
    SCOPED_TRACE(std::string(c.term) + (c.colorterm ? std::string(", COLORTERM=") + c.colorterm : ""));
    ProgramInPty program(c.term, c.colorterm);
    ASSERT_GT(program.pid, 0);
    ASSERT_NE(program.AnswerWith("any other key enters Help").find("Welcome to TWYNELIST"), std::string::npos);
    const std::string first = program.Press(" ");
    ASSERT_NE(first.find("TWYNELIST Professional v3.00"), std::string::npos);

    std::size_t mostBetweenDefaults = 0, mostWithFreeText = 0;
    for (int topic = 1; topic <= TopicCount; ++topic) {
      const int next = topic % TopicCount + 1;
      const std::size_t sent = program.Press(Down).size();
      EXPECT_LE(sent, c.mostForAMove) << topic << " to " << next;
      if (WithDefault(topic) && WithDefault(next)) mostBetweenDefaults = std::max(mostBetweenDefaults, sent);
      if (FreeText(topic) != FreeText(next)) mostWithFreeText = std::max(mostWithFreeText, sent);
    }
    std::printf("bytes sent (%s%s): whole screen %zu; a move between two defaults at most %zu; "
                "a move between free text and an option at most %zu\n",
                c.term, c.colorterm ? ", 24-bit" : "", first.size(), mostBetweenDefaults, mostWithFreeText);
    EXPECT_LE(mostBetweenDefaults, c.mostBetweenDefaults);

    const std::string farewell = program.Press("\x1b");
    EXPECT_NE(farewell.find("Happy Merging! \u263B"), std::string::npos);
    EXPECT_EQ(program.ExitCode(), 0);
  }
}

// xterm is asked for Alt keys sent with ESC, its own setting saved first
// and put back on every way out: leaving, a stop (Ctrl-Z; the program in
// its own session is not stopped, but gives the terminal back and takes it
// again all the same) and a signal.
TEST(TerminalBytes, XtermsAltKeySettingIsSavedAndPutBack) {
  constexpr std::string_view AskAndSave = "\x1b[?1036;1039s\x1b[?1036;1039h";
  constexpr std::string_view PutBack = "\x1b[?1036;1039r";
  const struct {
    const char* wayOut;
    const char* keys;
    int signal;
  } cases[] = {{"Escape", "\x1b", 0}, {"Ctrl-Z", "\x1a", 0}, {"SIGTERM", "", SIGTERM}, {"SIGHUP", "", SIGHUP}};
  for (const auto& c : cases) {
    ProgramInPty program;
    ASSERT_GT(program.pid, 0);
    const std::string start = program.AnswerWith("any other key enters Help");
    EXPECT_NE(start.find(AskAndSave), std::string::npos) << c.wayOut;
    ASSERT_NE(program.Press(" ").find("TWYNELIST Professional v3.00"), std::string::npos);
    const std::string after = c.signal ? (kill(program.pid, c.signal), program.Answer()) : program.Press(c.keys);
    const std::size_t putBack = after.find(PutBack);
    EXPECT_NE(putBack, std::string::npos) << c.wayOut;
    if (std::string_view(c.wayOut) == "Ctrl-Z") {
      EXPECT_NE(after.find(AskAndSave, putBack), std::string::npos) << "taken again when continued";
    }
  }
}

// Paging the exit codes rewrites the text rows that changed, the page digit
// and the markers, in one frame.
TEST(TerminalBytes, PagingALongTextSendsOnlyTheChangedRows) {
  ProgramInPty program;
  ASSERT_GT(program.pid, 0);
  ASSERT_NE(program.AnswerWith("any other key enters Help").find("Welcome to TWYNELIST"), std::string::npos);
  ASSERT_NE(program.Press(" ").find("TWYNELIST Professional v3.00"), std::string::npos);
  program.Press("x");
  const std::string box = program.Press("\r");
  ASSERT_NE(box.find("Exit Codes and Error Messages"), std::string::npos);
  const std::string pageDown = program.Press(PgDn);
  ASSERT_NE(pageDown.find("PgUp"), std::string::npos);
  const std::string lineDown = program.Press(Down);
  const std::string lastPage = program.Press(End);
  std::printf("bytes sent in the exit codes: the box %zu; PgDn %zu; Down %zu; End %zu\n", box.size(),
              pageDown.size(), lineDown.size(), lastPage.size());
  // Less than the 23 text rows written whole: blanks that stay are skipped.
  EXPECT_LT(pageDown.size(), 23u * 80u);
  EXPECT_LT(lineDown.size(), 23u * 80u);
}

}  // namespace
