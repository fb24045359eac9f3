#pragma once
// Full paths as messages, the overwrite question and the temporary file use them.

#include <string>
#include <string_view>

// The absolute path of name, with "." and ".." resolved by the text alone
// (symbolic links are not followed) and its letters in their own case.
std::string FullPath(std::string_view name, std::string_view currentDirectory);
std::string FullPath(std::string_view name);

// "#temp_m#.$$$" in the directory of the file it will replace.
std::string TempFilePath(std::string_view fullPath);
