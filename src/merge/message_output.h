#pragma once
// Reports and errors go to standard error, so that standard output carries
// only what was asked for: the usage screen, or the merged list itself.

#include <string_view>

// Writes all of text to fd; a failure to report is not reported again.
void WriteAll(int fd, std::string_view text);
void WriteMessage(std::string_view text);
