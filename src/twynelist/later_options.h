#pragma once
// The options this version of the engine takes in but cannot carry out yet:
// records (/S), key fields (/F), Begin on Line (/B), File 1 Compare (/1), No
// Halt on Error (/E), the log (/L), the trash file (/T) and Verbose (/V). A
// merge that asks for one of them is refused rather than run differently from
// what its help page says. /M and /NS are taken: without key fields they
// change nothing.

#include <string>

#include "list_request.h"

// The first parameter, as typed, that turns one of them on; empty when none
// does.
std::string FirstLaterOption(const ListRequest& request);
