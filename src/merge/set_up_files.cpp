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

bool SameFile(int fd, const struct stat& other) {
  struct stat status;
  return fd >= 0 && fstat(fd, &status) == 0 && status.st_dev == other.st_dev &&
         status.st_ino == other.st_ino;
}

// Creating the output empties it, which must not happen to an input unread.
void OpenNamedOutput(MergeRequest& request, MergeFiles& files) {
  std::string& output = request.fileNames[2];
  output = FullPath(output);
  struct stat status;
  if (stat(output.c_str(), &status) == 0) {
    if (SameFile(files.input1, status) || SameFile(files.input2, status)) {
      request.errorCode = 9;
      ReportError(request);
    }
    ConfirmOverwrite(output);
  }
  files.output = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (files.output < 0) RuntimeError(errno, Activity::Opening, "creation of output");
}

// The temporary file is always new: an old one may hold the only copy of an
// earlier result, and a second run in the same directory must not share it.
void CreateTempFile(MergeRequest& request, MergeFiles& files) {
  files.replacedName = request.fileNameCount - 1;
  std::string& temp = request.fileNames[2];
  temp = TempFilePath(request.fileNames[files.replacedName]);
  BlockInterrupts();
  files.output = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (files.output >= 0) RememberScratchFile(temp);
  UnblockInterrupts();
  if (files.output < 0 && errno == EEXIST) {
    request.errorCode = 10;
    ReportError(request);
  }
  if (files.output < 0) RuntimeError(errno, Activity::Opening, "creation of temporary file");
}

// The result takes the replaced file's permissions, and its owner and group
// where the system allows.
void CopyOwnership(int from, int to) {
  struct stat status;
  if (fstat(from, &status) != 0) return;
  if (fchown(to, status.st_uid, status.st_gid) != 0 && fchown(to, -1, status.st_gid) != 0) {
    // Only the owner's own groups can be given; the permissions still follow.
  }
  fchmod(to, status.st_mode & 07777);
}

}  // namespace

int FileCanBeRead(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status;
  if (fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

MergeFiles SetUpFiles(MergeRequest& request) {
  MergeFiles files;
  auto& names = request.fileNames;
  names[0] = FullPath(names[0]);
  files.input1 = FileCanBeRead(names[0]);
  if (files.input1 < 0) {
    request.errorCode = 1;
  } else if (request.fileNameCount == 1) {
    ConfirmOverwrite(names[0]);
  }
  if (request.fileNameCount >= 2) {
    names[1] = FullPath(names[1]);
    files.input2 = FileCanBeRead(names[1]);
    if (files.input2 < 0) {
      request.errorCode += 2;
    } else if (request.fileNameCount == 2 && request.errorCode == 0) {
      ConfirmOverwrite(names[1]);
    }
  }
  if (request.errorCode != 0) ReportError(request);

  if (request.fileNameCount == 3) {
    OpenNamedOutput(request, files);
  } else {
    CreateTempFile(request, files);
    CopyOwnership(files.replacedName == 0 ? files.input1 : files.input2, files.output);
  }
  return files;
}
