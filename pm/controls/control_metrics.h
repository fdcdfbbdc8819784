// How many columns the controls need to show their texts, for drawing and for dialog layouts.
#pragma once

#include <string_view>
#include <vector>

namespace pm {

// Columns a text takes on screen; a "~" marks the next character as the mnemonic and is not
// shown, as Painter::mnemonic_text draws it.
int mnemonic_text_width(std::string_view cp850);

// Columns a push button needs: its label with one column of edge on either side.
inline int push_button_width(std::string_view label) { return mnemonic_text_width(label) + 2; }

// The mnemonic character of a "~"-marked text, or 0 when it has none.
char mnemonic_of(std::string_view cp850);

// A text broken into lines of at most `width` columns: at its line feeds, then at blanks, and
// inside words longer than a line. Blanks at a break are dropped.
std::vector<std::string_view> wrap_text(std::string_view cp850, int width);

}  // namespace pm
