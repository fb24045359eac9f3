#pragma once
// The terminal at the level of file descriptors: the controlling terminal
// opened for the screen, writes that complete, reads that tell the end of
// the input, the modes for the full screen and for console questions, and
// the window's size.
#include <string>
#include <string_view>

// The controlling terminal (/dev/tty), opened for reading and writing; -1
// when the program has none.
int OpenControllingTerminal();

// Writes every byte, through short writes and interruptions, waiting while
// the terminal cannot take more (EAGAIN); false when the terminal has gone.
bool WriteWhole(int fd, std::string_view bytes);

enum class ReadOutcome { Read, Nothing, Ended };
// Appends what one read gives; Ended at the end of the input or when the
// terminal has gone (EIO), Nothing when the read was interrupted or there
// was nothing to read.
ReadOutcome ReadSome(int fd, std::string& into);

// Keys without line editing, echo or signal keys. The full screen also
// turns off the line-end translation, so that a line feed moves down only.
enum class InputModes { FullScreen, ConsoleQuestion };
void SetRawModes(int fd, InputModes modes);
// Puts back the modes the terminal had when the program started.
void SetUsersModes(int fd);

struct WindowSize {
  int columns = 0;
  int rows = 0;
};
WindowSize SizeOf(int fd);
