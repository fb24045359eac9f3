#pragma once
// The one-line fields of the set-up dialogs: drawn straight onto the dialog
// (no window of their own), F10 refused. With a hint, the hint is centred on
// row y and the field is on row y + 1; without one the field is on row y.
#include <string>
#include <string_view>

#include "console/key_code.h"

// Returns RETURN (the text is then the edited one) or ESCAPE.
KeyCode EditPrintField(int x1, int x2, int y, int maxLength, const KeySet& allowed, std::string_view hint,
                       std::string& text);
