#pragma once
// The text of every exit code, and the filling in of its placeholders:
// "fs", "fs1", "fs2" (file names), tf (the kind of file), "??" (an option
// as typed) and "n" (a number as typed).

#include <string>
#include <string_view>

struct MessageFill {
  std::string fs{};
  std::string fs1{};
  std::string fs2{};
  std::string tf{};    // "input file", "output file", "configuration file", ...
  std::string option{};  // replaces "??"
  std::string n{};
};

// The exit code's text with its placeholders as the table writes them;
// empty for a code without a message (0 and the unused numbers).
std::string_view ListMessageTemplate(int code);

// The exit code's message with every placeholder filled from `fill`. A
// message of two lines (code 13) holds a '\n'.
std::string ListMessage(int code, const MessageFill& fill = {});

// Whether the table gives the code a meaning at all.
bool IsListExitCode(int code);
