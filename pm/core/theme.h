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

inline constexpr Attr kDesktop{Color::Black, Color::Cyan};
inline constexpr Attr kWindow{Color::Black, Color::White};  // CLR_NEUTRAL on CLR_BACKGROUND
inline constexpr Attr kTitleActive{Color::White, Color::Blue, display::Bold};
inline constexpr Attr kTitleInactive{Color::LightGray, Color::DarkGray};
inline constexpr Attr kFrameBorder{Color::Black, Color::LightGray};
inline constexpr Attr kMenu{Color::Black, Color::LightGray};
inline constexpr Attr kMenuMnemonic{Color::Red, Color::LightGray, display::Underline};
inline constexpr Attr kMenuSelected{Color::White, Color::Black};
inline constexpr Attr kMenuSelectedMnemonic{Color::Yellow, Color::Black, display::Underline};
inline constexpr Attr kMenuDisabled{Color::DarkGray, Color::LightGray};
inline constexpr Attr kMenuDisabledSelected{Color::DarkGray, Color::Black};
inline constexpr Attr kDialog{Color::Black, Color::LightGray};
inline constexpr Attr kDialogMnemonic{Color::Red, Color::LightGray, display::Underline};
inline constexpr Attr kButton{Color::Black, Color::White};
inline constexpr Attr kButtonFocused{Color::White, Color::Blue, display::Bold};
inline constexpr Attr kButtonDisabled{Color::DarkGray, Color::LightGray};
inline constexpr Attr kEntry{Color::Black, Color::White};
inline constexpr Attr kEntrySelected{Color::White, Color::Blue};
inline constexpr Attr kList{Color::Black, Color::White};
inline constexpr Attr kListSelected{Color::White, Color::Blue};
inline constexpr Attr kListSelectedUnfocused{Color::Black, Color::LightGray};
inline constexpr Attr kText{Color::Black, Color::White};
inline constexpr Attr kTextSelected{Color::White, Color::Blue};
inline constexpr Attr kScrollbar{Color::DarkGray, Color::LightGray};
inline constexpr Attr kScrollbarThumb{Color::Black, Color::LightGray};
inline constexpr Attr kShadow{Color::DarkGray, Color::Black};

}  // namespace pm::theme
