// Widths and mnemonics of "~"-marked control texts.
#include "pm/controls/control_metrics.h"

#include <algorithm>

namespace pm {

int mnemonic_text_width(std::string_view cp850) {
    return static_cast<int>(cp850.size() - std::count(cp850.begin(), cp850.end(), '~'));
}

char mnemonic_of(std::string_view cp850) {
    auto at = cp850.find('~');
    return at == std::string_view::npos || at + 1 >= cp850.size() ? 0 : cp850[at + 1];
}

}  // namespace pm
