// What a message box shows for its style, and where each part of it lies in cells.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "pm/core/window.h"

namespace pm {

struct MessageBoxButton {
    USHORT id;         // the MBID_ answer
    const char* text;  // code page 850, "~" before the mnemonic
};

// The buttons of the style's MB_ button set, in order, and which of them is the default.
std::vector<MessageBoxButton> message_box_buttons(ULONG style);
std::size_t message_box_default(ULONG style, std::size_t buttons);

enum class MessageBoxIcon { None, Error, Warning, Information, Question };
MessageBoxIcon message_box_icon(ULONG style);

// The client area of a box and its parts, in cells of that area: the icon on the first text
// row, the text word-wrapped beside it, the buttons centred on a row of their own.
struct MessageBoxLayout {
    int cols = 0, rows = 0;
    CellRect icon;  // empty without an icon
    CellRect text;
    std::vector<CellRect> buttons;
};

inline constexpr int kMessageBoxTextCols = 60;  // the widest a box's text runs before it wraps
inline constexpr int kMessageBoxIconCols = 3;

MessageBoxLayout layout_message_box(std::string_view text, std::string_view title, bool icon,
                                    std::span<const MessageBoxButton> buttons, int screen_cols,
                                    int screen_rows);

}  // namespace pm
