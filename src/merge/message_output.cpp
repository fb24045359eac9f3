/*
 * Writes text whole to a descriptor; messages go to standard error.
 */
#include "message_output.h"

#include <unistd.h>

#include "write_behind.h"

void WriteAll(int fd, std::string_view text) { WriteAllBytes(fd, text.data(), text.size()); }

void WriteMessage(std::string_view text) { WriteAll(STDERR_FILENO, text); }
