#include "set_up_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "confirm_overwrite.h"
#include "full_path.h"
#include "interrupts.h"
#include "report_error.h"
#include "runtime_error.h"

namespace {

// The standard files under /dev lead through /proc to whatever the process
// holds open; such a name is never replaced, even when it shows a regular file.
bool LeadsThroughProc(const std::string& name) {
  char target[16];
  const ssize_t size = readlink(name.c_str(), target, sizeof target);
  if (size >= 6 && std::string_view(target, 6) == "/proc/") return true;
  return FullPath(name).starts_with("/proc/");
}

bool StandardInputIsAnInput(const MergeFiles& files) {
  const FileIdentity in = IdentityOfOpenFile(STDIN_FILENO);
  return SameFile(in, files.inputsAsOpened[0]) || SameFile(in, files.inputsAsOpened[1]);
}

void Confirm(const MergeFiles& files, const std::string& fullName) {
  ConfirmOverwrite(fullName, StandardInputIsAnInput(files));
}

const char* CreationPlace(int replacedName) {
  return replacedName == 2 ? "creation of output" : "creation of temporary file";
}

// Only a regular file the user may write is ever replaced; a file without any
// write permission bit is read-only even for the superuser. The new list is
// made beside the old one, so the directory must take a new entry too; its
// failure is reported as the creation would report it, only before the question.
void CheckReplaceable(MergeRequest& request, int index, const std::string& given, const FileIdentity& file,
                      const std::string& fullName) {
  if (!S_ISREG(file.mode) || LeadsThroughProc(given)) Refuse(request, 14, fullName);
  if ((file.mode & 0222) == 0) RuntimeError(EACCES, Activity::Opening, "check of file to be replaced");
  if (faccessat(AT_FDCWD, given.c_str(), W_OK, AT_EACCESS) != 0) {
    RuntimeError(errno, Activity::Opening, "check of file to be replaced");
  }
  if (faccessat(AT_FDCWD, SplitName(given).directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    RuntimeError(errno, Activity::Opening, CreationPlace(index));
  }
}

void OpenInput(MergeRequest& request, MergeFiles& files, int index) {
  request.fileNames[index] = FullPath(files.givenNames[index]);
  const bool toBeReplaced = index == request.fileNameCount - 1;
  const int fd = FileCanBeRead(files.givenNames[index], toBeReplaced);
  (index == 0 ? files.input1 : files.input2) = fd;
  files.inputsAsOpened[index] = IdentityOfOpenFile(fd);
}

// The file the result will replace (an input, or an output that exists) must
// be fit for it before the question.
void CheckReplacedFile(MergeRequest& request, MergeFiles& files, int index, const FileIdentity& found) {
  CheckReplaceable(request, index, files.givenNames[index], found, request.fileNames[index]);
  files.replacedName = index;
  files.replacedAsFound = found;
  Confirm(files, request.fileNames[index]);
}

int OpenStreamFile(const MergeFiles& files, const FileIdentity& target) {
  for (int standard : {STDOUT_FILENO, STDERR_FILENO}) {
    if (SameFile(target, IdentityOfOpenFile(standard))) return fcntl(standard, F_DUPFD_CLOEXEC, 0);
  }
  return open(files.givenNames[2].c_str(), O_WRONLY | O_CLOEXEC);
}

// A device, a pipe or this process's own standard output is written as it
// comes: never truncated by name, never deleted, never replaced. A stream
// that leads to a regular file which is one of the inputs would feed the
// merge its own output, so it is refused as a named output is.
void OpenStream(MergeRequest& request, MergeFiles& files, const FileIdentity& target) {
  files.outputIsStream = true;
  files.output = OpenStreamFile(files, target);
  if (files.output < 0) RuntimeError(errno, Activity::Opening, "creation of output");
  const FileIdentity opened = IdentityOfOpenFile(files.output);
  if (S_ISREG(opened.mode) &&
      (SameFile(opened, files.inputsAsOpened[0]) || SameFile(opened, files.inputsAsOpened[1]))) {
    Refuse(request, 9, request.fileNames[2]);
  }
}

// A regular file, or a name that leads to none yet, gets the result the way
// an in-place merge does; only an output that is one of the inputs is refused.
void PrepareNamedOutput(MergeRequest& request, MergeFiles& files) {
  const std::string& given = files.givenNames[2];
  request.fileNames[2] = FullPath(given);
  if (given.ends_with('/')) RuntimeError(EISDIR, Activity::Opening, "creation of output");
  struct stat status;
  if (stat(given.c_str(), &status) != 0) {
    if (errno != ENOENT) RuntimeError(errno, Activity::Opening, "creation of output");
    if (LeadsThroughProc(given)) return OpenStream(request, files, {});
    files.replacedName = 2;
    return;
  }
  const FileIdentity found = IdentityOf(status);
  if (S_ISDIR(status.st_mode)) RuntimeError(EISDIR, Activity::Opening, "creation of output");
  if (!S_ISREG(status.st_mode) || LeadsThroughProc(given)) return OpenStream(request, files, found);
  if (SameFile(found, files.inputsAsOpened[0]) || SameFile(found, files.inputsAsOpened[1])) {
    Refuse(request, 9, request.fileNames[2]);
  }
  CheckReplacedFile(request, files, 2, found);
}

// The temporary file is always new: an old one may hold the only copy of an
// earlier result, or belong to a second run in the same directory.
void CreateTempFile(MergeRequest& request, MergeFiles& files) {
  const NameParts parts = SplitName(files.givenNames[files.replacedName]);
  files.replacedEntry = parts.entry;
  const char* place = CreationPlace(files.replacedName);
  files.directory = open(parts.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (files.directory < 0) RuntimeError(errno, Activity::Opening, place);
  const std::string shownTemp = TempFilePath(request.fileNames[files.replacedName]);
  BlockInterrupts();
  files.output = openat(files.directory, tempFileName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const int error = errno;
  if (files.output >= 0) {
    struct stat temp;
    if (fstat(files.output, &temp) != 0) {
      const int statusError = errno;
      unlinkat(files.directory, tempFileName, 0);  // created a moment ago by this run
      StatusFailed(statusError);
    }
    RememberScratchFile(files.directory, tempFileName, temp.st_dev, temp.st_ino);
  }
  UnblockInterrupts();
  if (files.output < 0 && error == EEXIST) Refuse(request, 10, shownTemp);
  if (files.output < 0) RuntimeError(error, Activity::Opening, place);
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The result takes the replaced file's permissions, and its owner and group
// where the system allows; a new file the permissions any new file gets.
void CopyOwnership(const MergeFiles& files) {
  const FileIdentity& old = files.replacedAsFound;
  if (old.exists) {
    struct stat status;
    const int from = files.replacedName == 0 ? files.input1 : files.input2;
    const bool known = files.replacedName == 2 ? stat(files.givenNames[2].c_str(), &status) == 0
                                               : fstat(from, &status) == 0;
    if (!known) RuntimeError(errno, Activity::Other, "copy of file mode");
    if (fchown(files.output, status.st_uid, status.st_gid) != 0 &&
        fchown(files.output, -1, status.st_gid) != 0) {
      // Only the owner's own groups can be given; the permissions still follow.
    }
    if (fchmod(files.output, status.st_mode & 07777) != 0) {
      RuntimeError(errno, Activity::Other, "copy of file mode");
    }
  } else if (fchmod(files.output, NewFileMode()) != 0) {
    RuntimeError(errno, Activity::Other, "copy of file mode");
  }
}

}  // namespace

int FileCanBeRead(const std::string& name, bool toBeReplaced) {
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | (toBeReplaced ? O_NONBLOCK : 0));
  if (fd < 0) {
    if (IsNotFound(errno)) return -1;
    RuntimeError(errno, Activity::Opening, "opening of input");
  }
  struct stat status;
  if (fstat(fd, &status) != 0) RuntimeError(errno, Activity::Opening, "opening of input");
  if (S_ISDIR(status.st_mode)) {
    close(fd);
    return -1;
  }
  if (toBeReplaced) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

MergeFiles SetUpFiles(MergeRequest& request) {
  MergeFiles files;
  files.givenNames = request.fileNames;
  OpenInput(request, files, 0);
  if (files.input1 < 0) {
    request.errorCode = 1;
  } else if (request.fileNameCount == 1) {
    CheckReplacedFile(request, files, 0, files.inputsAsOpened[0]);
  }
  if (request.fileNameCount >= 2) {
    OpenInput(request, files, 1);
    if (files.input2 < 0) {
      request.errorCode += 2;
    } else if (request.fileNameCount == 2 && request.errorCode == 0) {
      CheckReplacedFile(request, files, 1, files.inputsAsOpened[1]);
    }
  }
  if (request.errorCode != 0) ReportError(request);

  if (request.fileNameCount == 3) PrepareNamedOutput(request, files);
  if (!files.outputIsStream) {
    CreateTempFile(request, files);
    CopyOwnership(files);
  }
  return files;
}
