#pragma once
// The question asked before an existing file is overwritten.

#include <string_view>

// Returns when the user answers Y; any other answer ends the program with exit
// code 0 before anything has been created or changed.
// When standard input is one of the inputs it never answers: without a
// terminal the answer is then No.
void ConfirmOverwrite(std::string_view fullName, bool standardInputIsAnInput);
