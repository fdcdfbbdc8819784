// How many columns the controls need to show their texts, for drawing and for dialog layouts.
#pragma once

#include <string_view>

namespace pm {

// Columns a text takes on screen; a "~" marks the next character as the mnemonic and is not shown.
int mnemonic_text_width(std::string_view cp850);

// Columns a push button needs: its label with one column of edge on either side.
inline int push_button_width(std::string_view label) { return mnemonic_text_width(label) + 2; }

// The mnemonic character of a "~"-marked text, or 0 when it has none.
char mnemonic_of(std::string_view cp850);

}  // namespace pm
