#pragma once
// The program's messages go to standard output, so that they can be redirected.

#include <string_view>

// Writes all of text to fd; a failure to report is not reported again.
void WriteAll(int fd, std::string_view text);
void WriteMessage(std::string_view text);
