#pragma once
// After the merge: an empty result replaces nothing, any other result takes
// the place of the file it replaces in one rename, once it is whole and synced
// and only if nothing else changed that file or the temporary file meanwhile.

#include "merge_lists.h"
#include "merge_request.h"
#include "set_up_files.h"

void FinishOutput(MergeRequest& request, const MergeFiles& files, MergeState& state);
