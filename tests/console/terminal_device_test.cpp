/*
 * Checks WriteWhole and ReadSome over pipes. A non-blocking write end that a slow reader drains
 * makes writes short or refused, and WriteWhole must keep going until every byte arrives. Writing
 * after the reader has closed must return false. ReadSome reports Read for data and Ended once the
 * writer has closed.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

#include "console/terminal_device.h"

namespace {
// A terminal that takes a little at a time and is often full: every byte
// still arrives, in order.
TEST(TerminalDevice, WritesCompleteThroughShortWritesAndAFullTerminal) {
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  // With O_NONBLOCK, writes of 300000 bytes into a pipe come back partial or fail with EAGAIN once
  // the pipe is full.
  fcntl(p[1], F_SETFL, fcntl(p[1], F_GETFL) | O_NONBLOCK);
  std::string sent;
  for (int i = 0; i < 300000; ++i) sent += static_cast<char>('a' + i % 26);
  std::string received;
  std::thread reader([&] {
    char buffer[1000];
    // The loop stops when read returns 0, which happens only after the write end is closed.
    for (ssize_t n; (n = read(p[0], buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<std::size_t>(n));
  });
  EXPECT_TRUE(WriteWhole(p[1], sent));
  // Without this close the reader never sees end-of-file and join would block forever.
  close(p[1]);
  reader.join();
  close(p[0]);
  EXPECT_EQ(received.size(), sent.size());
  // Comparing with == keeps a failure from printing two 300000-character strings.
  EXPECT_TRUE(received == sent);
}

TEST(TerminalDevice, AWriteToATerminalThatHasGoneFails) {
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  close(p[0]);
  // Writing to a pipe with no reader raises SIGPIPE, which kills the process by default. Ignoring
  // it turns the write into an EPIPE failure.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_FALSE(WriteWhole(p[1], "lost"));
  std::signal(SIGPIPE, previous);
  close(p[1]);
}

TEST(TerminalDevice, TheEndOfTheInputIsTold) {
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  ASSERT_EQ(write(p[1], "ab", 2), 2);
  close(p[1]);
  std::string read;
  EXPECT_EQ(ReadSome(p[0], read), ReadOutcome::Read);
  EXPECT_EQ(read, "ab");
  // The pipe is empty and its write end is closed, so read returns 0.
  EXPECT_EQ(ReadSome(p[0], read), ReadOutcome::Ended);
  close(p[0]);
}
}  // namespace
