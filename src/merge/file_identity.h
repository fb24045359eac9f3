#pragma once
// What a file was when the run met it, to tell later whether the name still
// leads to the same file and whether that file was changed meanwhile.

#include <sys/stat.h>

struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;
  off_t size = 0;
  timespec modified{};
};

FileIdentity IdentityOf(const struct stat& status);

// The error of a name that leads to no file.
bool IsNotFound(int error);

// Ends the program: a file could not be looked at for the reason error.
[[noreturn]] void StatusFailed(int error);

// Of an open file; a descriptor that is not open has none. Any other failure
// to look at the file ends the program as the I/O failure it is.
FileIdentity IdentityOfOpenFile(int fd);

// Of the entry name in the directory dirFd; symbolic links followed or not.
// A name that leads to no file has none; other failures end the program.
FileIdentity IdentityOfEntry(int dirFd, const char* name, bool followLinks);

// The same file: same device and inode.
bool SameFile(const FileIdentity& a, const FileIdentity& b);

// The same file with the same size and modification time; or neither exists.
bool Unchanged(const FileIdentity& before, const FileIdentity& now);
