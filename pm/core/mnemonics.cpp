// The columns of "~" mnemonic texts and the character they mark.
#include "pm/core/mnemonics.h"

#include "pm/formats/stand_in.h"

namespace pm {

int label_width(std::string_view label) {
    int width = 0;
    while (!label.empty()) {
        if (label[0] == '~') {
            if (label.size() == 1) break;  // a "~" at the end marks nothing and is not shown
            label.remove_prefix(1);        // the marked character
        }
        label.remove_prefix(program_char_at(label, StandInUse::Names).length);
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
