/*
 * Joins the parameters after argv[0] with single blanks; with none, the result is empty.
 */
#include "help/session/host_command_line.h"

std::string HostCommandLine(int argc, const char* const argv[]) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}
