// The columns of "~" mnemonic texts and the character they mark.
#include "pm/core/mnemonics.h"

namespace pm {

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

}  // namespace pm
