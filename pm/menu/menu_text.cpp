// Splitting menu texts into label and shortcut.
#include "pm/menu/menu_text.h"

namespace pm {

MenuText split_menu_text(std::string_view text) {
    const auto tab = text.find('\t');
    if (tab == std::string_view::npos) return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

}  // namespace pm
