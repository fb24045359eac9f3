#pragma once
// The shortest SGR (select graphic rendition) sequence that takes an ANSI
// terminal from one look to another, as a pure function.
#include <optional>
#include <string>

#include "console/terminal_style.h"

// From nothing known, the sequence starts from a reset. Nothing when the
// looks already agree; a CellStyle's blank flag is not part of its look.
std::string SgrChange(const std::optional<CellStyle>& from, const CellStyle& to);
