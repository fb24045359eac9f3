#include "finish_output.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "full_path.h"
#include "interrupts.h"
#include "report_error.h"
#include "runtime_error.h"

namespace {

void CloseOutput(int fd) {
  if (close(fd) != 0) RuntimeError(errno, Activity::Writing, "close of output");
}

// A regular input that grew, shrank or was rewritten while it was read gave
// a merge of neither its old nor its new contents.
void CheckInputsUnchanged(MergeRequest& request, const MergeFiles& files) {
  const int fds[] = {files.input1, files.input2};
  for (int i = 0; i < 2; ++i) {
    const FileIdentity& before = files.inputsAsOpened[i];
    if (!before.exists || !S_ISREG(before.mode)) continue;
    if (!Unchanged(before, IdentityOfOpenFile(fds[i]))) Refuse(request, 13, request.fileNames[i]);
  }
}

// The name must still lead to the file that was read or asked about, unchanged
// (or, when there was none, still to none).
void CheckReplacedUnchanged(MergeRequest& request, const MergeFiles& files) {
  const FileIdentity now = IdentityOfEntry(files.directory, files.replacedEntry.c_str(), true);
  const bool nameUnused = !now.exists && !IdentityOfEntry(files.directory,
                                                          files.replacedEntry.c_str(), false).exists;
  const bool same = files.replacedAsFound.exists ? Unchanged(files.replacedAsFound, now) : nameUnused;
  if (!same) Refuse(request, 13, request.fileNames[files.replacedName]);
}

void CheckTempFileOurs(MergeRequest& request) {
  if (ScratchFileIsOurs()) return;
  ForgetScratchFile();
  Refuse(request, 12, TempFilePath(request.fileNames[request.fileNameCount - 1]));
}

// An empty merge leaves no output: the temporary file goes, and so does a
// named output (a symbolic link itself, not its target); an input stays.
void FinishEmpty(MergeRequest& request, const MergeFiles& files) {
  RemoveScratchFile();
  if (files.replacedName != 2 || !files.replacedAsFound.exists) return;
  CheckReplacedUnchanged(request, files);
  if (unlinkat(files.directory, files.replacedEntry.c_str(), 0) != 0) {
    RuntimeError(errno, Activity::Other, "removal of empty output");
  }
}

void SyncDirectory(int directory) {
  if (fsync(directory) != 0 && errno != EINVAL) {
    RuntimeError(errno, Activity::Writing, "sync of directory");
  }
}

// The old file stays whole until one rename puts the synced result in its
// place; a name that led to no file must still lead to none.
void Replace(MergeRequest& request, const MergeFiles& files) {
  if (fsync(files.output) != 0) RuntimeError(errno, Activity::Writing, "sync of output");
  CloseOutput(files.output);
  BlockInterrupts();
  CheckTempFileOurs(request);
  CheckReplacedUnchanged(request, files);
  const unsigned flags = files.replacedAsFound.exists ? 0 : RENAME_NOREPLACE;
  if (renameat2(files.directory, tempFileName, files.directory, files.replacedEntry.c_str(), flags) != 0) {
    if (errno == EEXIST) Refuse(request, 13, request.fileNames[files.replacedName]);
    RuntimeError(errno, Activity::Other, "replacement of file");
  }
  ForgetScratchFile();
  UnblockInterrupts();
  SyncDirectory(files.directory);
}

}  // namespace

void FinishOutput(MergeRequest& request, const MergeFiles& files, MergeState& state) {
  FlushOutput(state.output);
  if (files.outputIsStream) {
    CloseOutput(files.output);
    return;
  }
  if (files.replacedName < 2 &&
      HasDataAfterEndMark(files.replacedName == 0 ? state.input1.reader : state.input2.reader)) {
    Refuse(request, 11, request.fileNames[files.replacedName]);
  }
  CheckInputsUnchanged(request, files);
  struct stat status;
  if (fstat(files.output, &status) != 0) RuntimeError(errno, Activity::Other, "status of output");
  if (status.st_size == 0) return FinishEmpty(request, files);
  Replace(request, files);
}
