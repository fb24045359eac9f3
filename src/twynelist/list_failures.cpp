/*
 * Ends a run that cannot go on. EndList removes the scratch file, clears the work mark and writes
 * the code's message to standard error, with any reason on its own line after it. It then calls
 * the end hook once and exits with the code. Errors from the system become exit codes through
 * ListCodeForError, which looks at the error number and whether a write failed. The hooks
 * installed into MergeFailureHooks turn twyne's refusals, system errors, fatal errors, warnings
 * after replacement and a declined overwrite into EndList calls. These name files from RunFiles,
 * which is filled before any file is opened.
 */
#include "list_failures.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "failure_hooks.h"
#include "full_path.h"
#include "interrupts.h"
#include "message_output.h"
#include "work_indicator.h"

namespace {

// Exit codes: 1 when the user declines, 3-6 for file errors from the system, and 80-82 for the
// fatal ones.
constexpr int terminatedByUser = 1;
constexpr int pathInvalid = 3;
constexpr int outOfHandles = 4;
constexpr int accessDenied = 5;
constexpr int unknownFileError = 6;
constexpr int diskFull = 80;
constexpr int notOpenForOutput = 81;
constexpr int outOfMemory = 82;

// Set by OnListEnd and cleared by EndList before it calls it, so it runs at most once.
void (*listEnd)(int code) = nullptr;

// With one input only its name is used. Otherwise the two names are joined with quote, " or ",
// quote, so inside the message's quoted "fs" two names a and b read "a" or "b".
std::string JoinedInputNames() {
  const ListRunFiles& files = RunFiles();
  const int inputs = files.count == 1 ? 1 : 2;
  std::string names = files.fullNames[0];
  if (inputs == 2) names += "\" or \"" + files.fullNames[1];
  return names;
}

// The file the result replaces: the last input in place, or file 3.
const std::string& ReplacedName() {
  const ListRunFiles& files = RunFiles();
  return files.fullNames[files.count - 1];
}

// twyne names the step that failed; the engine names the file.
void OnSystemError(int error, Activity activity, std::string_view place) {
  const ListRunFiles& files = RunFiles();
  const bool writing = activity == Activity::Writing;
  if (place == "opening of input") EndListOnError(error, writing, "input file", files.fullNames[0]);
  if (place == "read of input") EndListOnError(error, writing, "input file", JoinedInputNames());
  if (place == "creation of temporary file") {
    EndListOnError(error, writing, "temporary file", TempFilePath(ReplacedName()));
  }
  EndListOnError(error, writing, "output file", ReplacedName());
}

void OnFatal(int number, std::string_view place) {
  // A heap overflow ends with 82 and any other fatal error with 6; twyne's place text becomes the
  // reason.
  EndList(number == heapOverflow ? outOfMemory : unknownFileError, {}, place);
}

std::string_view TypeOfChangedFile(const MergeRequest& request) {
  return request.fileNameCount == 3 && request.problemFile == request.fileNames[2] ? "output file"
                                                                                    : "input file";
}

// twyne's refusals 1-14 in the engine's codes; the safety refusals without a
// code of their own are file errors (6) with twyne's reason.
void OnRefused(const MergeRequest& request) {
  const auto& names = request.fileNames;
  const std::string& problem = request.problemFile;
  switch (request.errorCode) {
    case 1: EndList(11, InputsFill(names[0], names[1]));
    case 2: EndList(12, InputsFill(names[0], names[1]));
    case 3: EndList(13, InputsFill(names[0], names[1]));
    case 9: EndList(sameFileTwice, FileFill("", names[2]));
    case 10:
      EndList(unknownFileError, FileFill("temporary file", problem),
              "it already exists; move it away and try again");
    case 11:
      EndList(unknownFileError, FileFill("input file", problem),
              "data after its end-of-file mark (Ctrl-Z); nothing was replaced");
    case 12:
      EndList(unknownFileError, FileFill("temporary file", problem),
              "moved or replaced during the run; nothing was replaced");
    case 13:
      EndList(unknownFileError, FileFill(TypeOfChangedFile(request), problem),
              "changed while it was being merged; nothing was replaced");
    case 14:
      EndList(unknownFileError, FileFill("output file", problem),
              "not a regular file; nothing was replaced");
  }
  EndList(unknownFileError, FileFill("file", problem));
}

// The result is in place, but the run ends as a file error: twyne's report
// says what happened.
void OnReplacedWithWarning(int, const std::string& report) {
  // Leading and trailing newlines are cut, so "\n\nX\n" gives "X", and a report of newlines alone
  // gives no reason line.
  const size_t start = report.find_first_not_of('\n');
  std::string reason = start == std::string::npos ? "" : report.substr(start);
  while (reason.ends_with('\n')) reason.pop_back();
  EndList(unknownFileError, FileFill("output file", ReplacedName()), reason);
}

void OnDeclined() { EndList(terminatedByUser, {}); }

}  // namespace

MessageFill FileFill(std::string_view tf, std::string_view name) {
  MessageFill fill;
  fill.fs = name;
  fill.tf = tf;
  return fill;
}

MessageFill InputsFill(std::string_view fs1, std::string_view fs2) {
  MessageFill fill;
  fill.fs1 = fs1;
  fill.fs2 = fs2;
  return fill;
}

// One shared instance, made on first call.
ListRunFiles& RunFiles() {
  static ListRunFiles files;
  return files;
}

// Each '\n' starts a new prefixed line, and a trailing newline adds no empty line: "A\nB" is
// written as "twynelist: A" and "twynelist: B". All lines go out in one WriteAll.
void WriteListMessage(std::string_view text) {
  std::string lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines += "twynelist: ";
    lines += text.substr(0, end);
    lines += '\n';
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  WriteAll(STDERR_FILENO, lines);
}

void OnListEnd(void (*atEnd)(int code)) { listEnd = atEnd; }

void EndList(int code, const MessageFill& fill, std::string_view reason) {
  // Cleanup comes before the message, so the report is written after the scratch file is gone.
  RemoveScratchFile();  // nothing once the result is in place
  ClearWorkMark();
  std::string text = ListMessage(code, fill);
  if (!reason.empty()) text += "\n" + std::string(reason);
  WriteListMessage(text);
  // Once only: closing the log may itself fail and end the run here.
  if (void (*const atEnd)(int) = listEnd) {
    listEnd = nullptr;
    atEnd(code);
  }
  // std::exit runs static destructors and atexit handlers, so the end hook has already had its
  // chance to close the log.
  std::exit(code);
}

int ListCodeForError(int error, bool writing) {
  // ENOMEM gives 82 whether reading or writing. The disk-full and not-open codes apply only while
  // writing, so ENOSPC met while reading is 6.
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return pathInvalid;
    case EMFILE:
    case ENFILE:
      return outOfHandles;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EISDIR:
      return accessDenied;
    case ENOMEM:
      return outOfMemory;
  }
  if (writing && (error == 0 || error == ENOSPC || error == EDQUOT || error == EFBIG)) return diskFull;
  if (writing && (error == EBADF || error == EPIPE)) return notOpenForOutput;
  return unknownFileError;
}

void EndListOnError(int error, bool writing, std::string_view tf, std::string_view name) {
  const int code = ListCodeForError(error, writing);
  // A write cut short (error 0) has no words of the system's.
  EndList(code, FileFill(tf, name), error != 0 ? std::strerror(error) : "");
}

// Sets all five hooks; they take effect only for failures twyne reports after this call.
void InstallListFailureHooks() {
  MergeFailureHooks.refused = OnRefused;
  MergeFailureHooks.systemError = OnSystemError;
  MergeFailureHooks.fatal = OnFatal;
  MergeFailureHooks.replacedWithWarning = OnReplacedWithWarning;
  MergeFailureHooks.declined = OnDeclined;
}
