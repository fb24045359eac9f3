#include "runtime_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "failure_hooks.h"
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
    case ENOMEM:
      return heapOverflow;
    case EIO:  // the device failed, whatever the step: never "access denied"
      return activity == Activity::Writing ? 101 : 100;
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
  if (MergeFailureHooks.systemError) {
    RemoveScratchFile();
    MergeFailureHooks.systemError(error, activity, place);
  }
  FatalError(RuntimeErrorNumber(error, activity), place);
}

// Nothing here allocates: memory may be what ran out.
void FatalError(int number, std::string_view place) {
  RemoveScratchFile();
  if (MergeFailureHooks.fatal) MergeFailureHooks.fatal(number, place);
  char report[256];
  const int length = std::snprintf(report, sizeof report, "Runtime error %03d at %.*s.\n", number,
                                   static_cast<int>(place.size()), place.data());
  WriteMessage(std::string_view(report, static_cast<size_t>(length)));
  std::exit(number);
}

void OutOfMemory() { FatalError(heapOverflow, "allocation of memory"); }

void InstallOutOfMemoryHandler() { std::set_new_handler(OutOfMemory); }
