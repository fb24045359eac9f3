#include "confirm_overwrite.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "failure_hooks.h"
#include "interrupts.h"
#include "message_output.h"

namespace {

bool ReadByte(int fd, char& key) {
  ssize_t got;
  do {
    got = read(fd, &key, 1);
  } while (got < 0 && errno == EINTR);
  return got == 1;
}

// A control key written back could upset the terminal, so only a printable
// key is shown.
void EchoAnswer(int fd, bool answered, char key) {
  std::string echo;
  if (answered && key >= ' ' && key <= '~') echo += key;
  echo += '\n';
  WriteAll(fd, echo);
}

// One key without echo and without Enter; Ctrl-C is a key here, not an
// interrupt, and any rest of a multi-byte key is dropped. The terminal leaves
// line mode before the question appears, so that no key typed in answer is
// echoed by the terminal itself.
bool AskOnTerminal(int tty, std::string_view question, char& key) {
  termios saved;
  const bool isTerminal = tcgetattr(tty, &saved) == 0;
  if (isTerminal) {
    termios singleKey = saved;
    singleKey.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    singleKey.c_cc[VMIN] = 1;
    singleKey.c_cc[VTIME] = 0;
    RememberTerminal(tty, saved);
    tcsetattr(tty, TCSADRAIN, &singleKey);
  }
  WriteAll(tty, question);
  const bool answered = ReadByte(tty, key);
  if (isTerminal) {
    tcflush(tty, TCIFLUSH);
    tcsetattr(tty, TCSADRAIN, &saved);
    ForgetTerminal();
  }
  EchoAnswer(tty, answered, key);
  return answered;
}

// Without a controlling terminal the question goes to standard error and the
// first byte of standard input answers it, unless that input is a list.
bool AskWithoutTerminal(std::string_view question, bool standardInputIsAnInput, char& key) {
  WriteAll(STDERR_FILENO, question);
  if (standardInputIsAnInput) key = 'N';
  const bool answered = standardInputIsAnInput || ReadByte(STDIN_FILENO, key);
  EchoAnswer(STDERR_FILENO, answered, key);
  return answered;
}

std::string OverwriteQuestion(std::string_view fullName) {
  return "\n\"" + std::string(fullName) + "\" exists.  Overwrite it? (Y/N) ";
}

}  // namespace

void ConfirmOverwrite(std::string_view fullName, bool standardInputIsAnInput) {
  if (!MergeFailureHooks.askBeforeOverwrite) return;
  const std::string question = OverwriteQuestion(fullName);
  char key = 0;
  bool answered;
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    answered = AskOnTerminal(tty, question, key);
    close(tty);
  } else {
    answered = AskWithoutTerminal(question, standardInputIsAnInput, key);
  }
  if (!answered || (key != 'y' && key != 'Y')) {
    if (MergeFailureHooks.declined) MergeFailureHooks.declined();
    std::exit(0);
  }
}
