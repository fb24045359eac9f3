#pragma once
// After the merge: an empty result is deleted, any other result takes the
// place of the input it replaces.

#include "merge_lists.h"
#include "merge_request.h"
#include "set_up_files.h"

void FinishOutput(MergeRequest& request, const MergeFiles& files, MergeState& state);
