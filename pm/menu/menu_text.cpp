// Splitting menu texts into label and shortcut, and comparing typed characters in code page 850.
#include "pm/menu/menu_text.h"

#include "pm/formats/cp850_case.h"

namespace pm {

MenuText split_menu_text(std::string_view text) {
    const auto tab = text.find('\t');
    if (tab == std::string_view::npos) return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

int label_width(std::string_view label) {
    int width = 0;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '~') {
            if (i + 1 == label.size()) break;  // a "~" at the end marks nothing and is not shown
            ++i;                               // the marked character
        }
        ++width;
    }
    return width;
}

std::optional<std::uint8_t> mnemonic_of(std::string_view label) {
    const auto tilde = label.find('~');
    if (tilde == std::string_view::npos || tilde + 1 >= label.size()) return std::nullopt;
    return static_cast<std::uint8_t>(label[tilde + 1]);
}

bool same_character_ignoring_case(std::uint8_t a, std::uint8_t b) {
    return fold_case(a) == fold_case(b);
}

}  // namespace pm
