#pragma once
// Where a second program built on these files (the professional engine) takes
// over the ending of a refused or failed run, to give its own exit codes and
// messages. Every hook is empty in twyne, which then behaves as it always has.
// A hook ends the program itself; the temporary file is already removed when
// it is called.

#include <string>
#include <string_view>

#include "merge_request.h"
#include "runtime_error.h"

struct FailureHooks {
  // A refused run: request.errorCode is one of ReportError's codes 1-14.
  void (*refused)(const MergeRequest& request) = nullptr;
  // A system error: the errno (0 for a write cut short) and the step.
  void (*systemError)(int error, Activity activity, std::string_view place) = nullptr;
  // A fatal error without an errno, such as memory run out.
  void (*fatal)(int number, std::string_view place) = nullptr;
  // A replacement that went through but needs the user's attention: twyne's
  // code and its report.
  void (*replacedWithWarning)(int code, const std::string& report) = nullptr;
  // The overwrite question answered with anything but Y.
  void (*declined)() = nullptr;
  // False: an existing file is overwritten without the question.
  bool askBeforeOverwrite = true;
};

extern FailureHooks MergeFailureHooks;
