#pragma once
// The print output on this system: the channel's outputName bound to a file
// or device path, or to a print command. A print job opens it, writes its
// lines through it and closes it; a failed write is remembered, drops the
// job's later lines and makes the close fail, so the job ends with the
// output-error message and the session goes on.
#include <string_view>

#include "help/print/print_channel.h"

enum class OutputMode { Append, Create };

// False when the output cannot be opened; the channel is then left closed.
bool OpenPrintOutput(PrintChannel& channel, OutputMode mode);
bool PrintOutputOpen(const PrintChannel& channel);
// Writes code page 437 text in the output's character set.
void WritePrintOutput(PrintChannel& channel, std::string_view text);
// True when everything reached the output and a print command ended well.
bool ClosePrintOutput(PrintChannel& channel);
