// Splitting menu texts into label and shortcut, and matching mnemonics in code page 850.
#include "pm/menu/menu_text.h"

#include <array>

namespace pm {
namespace {

// Lower-case letters of code page 850 with their upper-case forms (ß, ÿ and ı have none there).
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 29> kCasepairs{{
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
    {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7},
    {0x8D, 0xDE}, {0x91, 0x92}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA},
    {0x97, 0xEB}, {0x9B, 0x9D}, {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0}, {0xA3, 0xE9},
    {0xA4, 0xA5}, {0xC6, 0xC7}, {0xD0, 0xD1}, {0xE4, 0xE5}, {0xEC, 0xED},
}};

constexpr std::array<std::uint8_t, 256> make_upper_table() {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<std::uint8_t>(i);
    for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<std::uint8_t>(c - 'a' + 'A');
    for (auto [lower, upper] : kCasepairs) table[lower] = upper;
    return table;
}
constexpr auto kUpper = make_upper_table();

}  // namespace

std::uint8_t cp850_upper(std::uint8_t ch) {
    return kUpper[ch];
}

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

bool mnemonic_matches(std::uint8_t mnemonic, std::uint8_t typed) {
    return cp850_upper(mnemonic) == cp850_upper(typed);
}

}  // namespace pm
