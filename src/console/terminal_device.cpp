/*
 * Thin wrappers over POSIX calls for the controlling terminal. The first successful open records
 * the user's termios modes; SetRawModes derives raw modes from that record and SetUsersModes
 * writes it back, so both do nothing until an open has read the modes.
 */
#include "console/terminal_device.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
termios usersModes{};
bool usersModesKnown = false;
}  // namespace

int OpenControllingTerminal() {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0 && !usersModesKnown) usersModesKnown = tcgetattr(fd, &usersModes) == 0;
  return fd;
}

bool WriteWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      // Waits with no timeout until the descriptor takes output again, then retries the write.
      poll(&p, 1, -1);
    } else {
      return false;
    }
  }
  return true;
}

ReadOutcome ReadSome(int fd, std::string& into) {
  char buffer[256];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
    return ReadOutcome::Read;
  }
  // A zero read is the end of input, and any other error, EIO included, means the terminal is
  // gone.
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return ReadOutcome::Nothing;
  return ReadOutcome::Ended;
}

void SetRawModes(int fd, InputModes modes) {
  if (!usersModesKnown) return;
  termios raw = usersModes;
  raw.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  if (modes == InputModes::FullScreen) raw.c_oflag &= ~ONLCR;
  // Each read waits for at least one byte, with no timer.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &raw);
}

void SetUsersModes(int fd) {
  if (usersModesKnown) tcsetattr(fd, TCSANOW, &usersModes);
}

WindowSize SizeOf(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0) return {};
  return {size.ws_col, size.ws_row};
}
