// How many columns the controls need to show their texts, for drawing and for dialog layouts.
#pragma once

#include <string_view>
#include <vector>

#include "pm/core/mnemonics.h"

namespace pm {

// Columns a push button needs: its label (with its "~" mnemonic) and one column of edge on
// either side.
inline int push_button_width(std::string_view label) {
    return label_width(label) + 2;
}

// Columns a text takes as it stands, without mnemonics (a stand-in takes one).
int text_width(std::string_view cp850);

// A text broken into lines of at most `width` columns (a stand-in takes one): at its line feeds,
// then at blanks, and inside words longer than a line. Blanks at a break are dropped.
std::vector<std::string_view> wrap_text(std::string_view cp850, int width);

}  // namespace pm
