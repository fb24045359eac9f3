#pragma once
// How a twynelist run ends when it cannot go on: the exit code's message on
// standard error and the code. twyne's file handling reports through the
// hooks installed here, so that its refusals and system errors come out in
// the engine's own codes and words.

#include <array>
#include <string>
#include <string_view>

#include "list_messages.h"

// The files of the run, as full names, for the messages that name them.
struct ListRunFiles {
  std::array<std::string, 3> fullNames;
  int count = 0;
};

// A file named twice: two lists, or a list given as the log or trash file.
constexpr int sameFileTwice = 24;

// Filled in before the files are opened.
ListRunFiles& RunFiles();

// Fills for the messages that name a file of a kind or the two inputs.
MessageFill FileFill(std::string_view tf, std::string_view name);
MessageFill InputsFill(std::string_view fs1, std::string_view fs2);

// Writes the text to standard error, each of its lines after "twynelist: ".
void WriteListMessage(std::string_view text);

// Reports and ends the program with code; a reason (the system's words)
// follows the message in brackets.
[[noreturn]] void EndList(int code, const MessageFill& fill, std::string_view reason = {});

// Called once by EndList with the exit code, after the report and before
// the end (the run's log and trash file close with it); null for none.
void OnListEnd(void (*atEnd)(int code));

// The code for a system error met on a file: 3-6, or the fatal 80-82.
int ListCodeForError(int error, bool writing);

// For a system error on the named file of type tf: its code and reason.
[[noreturn]] void EndListOnError(int error, bool writing, std::string_view tf, std::string_view name);

// Routes twyne's refusals, system errors and the declined overwrite question
// to EndList.
void InstallListFailureHooks();
