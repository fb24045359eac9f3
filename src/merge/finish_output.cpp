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

std::string ShownTempFile(const MergeRequest& request, const MergeFiles& files) {
  return TempFilePath(request.fileNames[files.replacedName]);
}

// A temporary file that cannot be looked at is an I/O failure, not a sign
// that another run took the name.
void CheckTempFileOurs(MergeRequest& request, const MergeFiles& files) {
  const int check = ScratchFileCheck();
  if (check == 0) return;
  if (check > 0) StatusFailed(check);
  ForgetScratchFile();
  Refuse(request, 12, ShownTempFile(request, files));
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

bool SyncDirectory(int directory) { return fsync(directory) == 0 || errno == EINVAL; }

int RenameTempFile(const MergeFiles& files, unsigned flags) {
  const char* entry = files.replacedEntry.c_str();
  return renameat2(files.directory, tempFileName, files.directory, entry, flags) == 0 ? 0 : errno;
}

// A name that came or went since the last check is a change like any other.
[[noreturn]] void RenameFailed(MergeRequest& request, const MergeFiles& files, int error) {
  if (error == EEXIST || error == ENOENT) Refuse(request, 13, request.fileNames[files.replacedName]);
  RuntimeError(error, Activity::Other, "replacement of file");
}

// The old file, now under the temporary name, against what it was when it was
// checked. One that cannot be looked at goes, as a plain rename would have
// made it go: the list is already replaced.
bool OldFileChanged(const MergeFiles& files) {
  struct stat status;
  if (fstatat(files.directory, tempFileName, &status, 0) != 0) return false;
  return !Unchanged(files.replacedAsFound, IdentityOf(status));
}

// The new list and the old file swap names in one step; the old file, now
// under the temporary name, is looked at once more. Unchanged, it goes; a
// change made after the last check stays there to be recovered. Where the
// file system cannot swap names, the new list is renamed over the old file.
// Returns whether the old file was kept.
bool ExchangeWithOld(MergeRequest& request, const MergeFiles& files) {
  int error = RenameTempFile(files, RENAME_EXCHANGE);
  const bool exchanged = error == 0;
  if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) error = RenameTempFile(files, 0);
  if (error != 0) RenameFailed(request, files, error);
  ForgetScratchFile();
  if (!exchanged) return false;
  if (OldFileChanged(files)) return true;
  if (unlinkat(files.directory, tempFileName, 0) != 0 && errno != ENOENT) {
    RuntimeError(errno, Activity::Other, "removal of old file");
  }
  return false;
}

// The old file stays whole until one rename puts the synced result in its
// place; a name that led to no file must still lead to none. The list is
// replaced before the directory is synced: a failed sync is reported as
// such, never as a run that replaced nothing.
void Replace(MergeRequest& request, const MergeFiles& files) {
  if (fsync(files.output) != 0) RuntimeError(errno, Activity::Writing, "sync of output");
  CloseOutput(files.output);
  BlockInterrupts();
  CheckTempFileOurs(request, files);
  CheckReplacedUnchanged(request, files);
  bool kept = false;
  if (files.replacedAsFound.exists) {
    kept = ExchangeWithOld(request, files);
  } else {
    const int error = RenameTempFile(files, RENAME_NOREPLACE);
    if (error != 0) RenameFailed(request, files, error);
    ForgetScratchFile();
  }
  UnblockInterrupts();
  const bool synced = SyncDirectory(files.directory);
  const std::string& list = request.fileNames[files.replacedName];
  if (kept) ReportAfterReplacement(13, KeptChangeReport(list, ShownTempFile(request, files)));
  if (!synced) ReportAfterReplacement(replacedNotSynced, NotSyncedReport(list));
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
