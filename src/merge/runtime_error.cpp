#include "runtime_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "interrupts.h"
#include "message_output.h"

int RuntimeErrorNumber(int error, Activity activity) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      if (activity == Activity::Opening) return 3;  // path not found
      break;
    case EMFILE:
    case ENFILE:
      return 4;  // too many open files
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EISDIR:
      return 5;  // access denied
    case EXDEV:
      return 17;  // not the same device
    case 0:  // a short write
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 101;  // disk full
  }
  switch (activity) {
    case Activity::Reading: return 100;
    case Activity::Writing: return 101;
    default: return 5;
  }
}

void RuntimeError(int error, Activity activity, std::string_view place) {
  const int number = RuntimeErrorNumber(error, activity);
  RemoveScratchFile();
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", number);
  WriteMessage("Runtime error " + std::string(digits) + " at " + std::string(place) + ".\n");
  std::exit(number);
}
