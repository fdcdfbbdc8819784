// The colours of the window system's parts in the 16 VGA colours. The terminal lowers them to
// 8 colours and to none by fixed rules (pm/display/terminal/palette.h); the grounds are chosen
// so that every kind of area stays apart from the areas beside it at every depth: the desktop
// has a ground of its own (cyan), the highlights blue, the window chrome light grey with dark
// grey inactive titles, the paper (text, fields, lists, buttons) white.
#pragma once

#include "pm/display/display.h"

namespace pm::theme {

using display::Attr;
using display::Color;

inline constexpr Attr desktop{Color::Black, Color::Cyan};
inline constexpr Attr window{Color::Black, Color::White};  // CLR_NEUTRAL on CLR_BACKGROUND
inline constexpr Attr title_active{Color::White, Color::Blue, display::Bold};
inline constexpr Attr title_inactive{Color::LightGray, Color::DarkGray};
inline constexpr Attr frame_border{Color::Black, Color::LightGray};
inline constexpr Attr menu{Color::Black, Color::LightGray};
inline constexpr Attr menu_mnemonic{Color::Red, Color::LightGray, display::Underline};
inline constexpr Attr menu_selected{Color::White, Color::Black};
inline constexpr Attr menu_selected_mnemonic{Color::Yellow, Color::Black, display::Underline};
inline constexpr Attr menu_disabled{Color::DarkGray, Color::LightGray};
inline constexpr Attr menu_disabled_selected{Color::DarkGray, Color::Black};
inline constexpr Attr dialog{Color::Black, Color::LightGray};
inline constexpr Attr dialog_mnemonic{Color::Red, Color::LightGray, display::Underline};
inline constexpr Attr button{Color::Black, Color::White};
inline constexpr Attr button_focused{Color::White, Color::Blue, display::Bold};
inline constexpr Attr button_disabled{Color::DarkGray, Color::LightGray};
inline constexpr Attr entry{Color::Black, Color::White};
inline constexpr Attr entry_selected{Color::White, Color::Blue};
inline constexpr Attr list{Color::Black, Color::White};
inline constexpr Attr list_selected{Color::White, Color::Blue};
inline constexpr Attr list_selected_unfocused{Color::Black, Color::LightGray};
inline constexpr Attr text{Color::Black, Color::White};
inline constexpr Attr text_selected{Color::White, Color::Blue};
inline constexpr Attr scrollbar{Color::DarkGray, Color::LightGray};
inline constexpr Attr scrollbar_thumb{Color::Black, Color::LightGray};
inline constexpr Attr shadow{Color::DarkGray, Color::Black};

}  // namespace pm::theme
