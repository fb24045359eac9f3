#pragma once
// The "Aborting - " report of a refused run, and its exit code.

#include <string>

#include "merge_request.h"

// The report's text for request.errorCode (1-14), lines ending in LF.
std::string ErrorReport(const MergeRequest& request);

// Prints the report, removes a temporary file of this run and exits with
// request.errorCode.
[[noreturn]] void ReportError(const MergeRequest& request);

// ReportError with code and the file it names (codes 9-14).
[[noreturn]] void Refuse(MergeRequest& request, int code, const std::string& name);

// Reports of a run that did replace the list, but whose end needs the user's
// attention: the list (a full name) may not be on disk yet; or the old file
// changed after the last check and is kept under the name kept.
constexpr int replacedNotSynced = 15;
std::string NotSyncedReport(const std::string& list);
std::string KeptChangeReport(const std::string& list, const std::string& kept);

// Prints text and exits with code.
[[noreturn]] void ReportAfterReplacement(int code, const std::string& text);
