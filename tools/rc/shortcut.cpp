// Reads the German shortcut texts of menu items as key combinations.
#include "tools/rc/shortcut.h"

#include <utility>

namespace rc {
namespace {

// Modifier words and the flag each stands for.
constexpr std::pair<const char*, const char*> kModifiers[] = {
    {"Strg", "AF_CONTROL"},
    {"Umschalt", "AF_SHIFT"},
    {"Alt", "AF_ALT"},
};

// Named keys (code page 850) and their virtual keys.
constexpr std::pair<const char*, const char*> kNamedKeys[] = {
    {"Entf", "VK_DELETE"},
    {"Einfg", "VK_INSERT"},
    {"R\x81"
     "cktaste",
     "VK_BACKSPACE"},
    {"Pos1", "VK_HOME"},
    {"Ende", "VK_END"},
    {"Esc", "VK_ESC"},
    {"Tab", "VK_TAB"},
    {"Eingabe", "VK_NEWLINE"},
    {"Leertaste", "VK_SPACE"},
    {"Bild auf", "VK_PAGEUP"},
    {"Bild ab", "VK_PAGEDOWN"},
};

// Returns the constant's name, not its value, so the caller can look it up in the headers. Named
// keys must match exactly, including case.
std::optional<std::string> virtual_key_name(const std::string& word) {
    for (auto [name, vk] : kNamedKeys)
        if (word == name) return vk;
    // One or two digits after the F keep the number small for stoi. F12 gives VK_F12, while F0 and
    // F13 give nothing. A lone F is too short and stays a letter.
    if (word.size() >= 2 && word.size() <= 3 && word[0] == 'F' &&
        word.find_first_not_of("0123456789", 1) == std::string::npos) {
        int n = std::stoi(word.substr(1));
        if (n >= 1 && n <= 12) return "VK_F" + std::to_string(n);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> shortcut_text(const std::string& item_text) {
    auto tab = item_text.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    // A tab at the very end gives an empty text, not nothing, and keys_of_shortcut then fails on
    // it.
    return item_text.substr(tab + 1);
}

KeyCombination keys_of_shortcut(const std::string& text, const Defines& defines, const Location& where) {
    KeyCombination keys;
    std::string rest = text;
    // Leading "Modifier+" words.
    for (bool found = true; found;) {
        found = false;
        for (auto [word, flag] : kModifiers) {
            std::string prefix = std::string(word) + "+";
            // Something must follow the plus sign. "Strg+" alone is left as it is and fails below
            // as an unknown key.
            if (rest.size() > prefix.size() && rest.compare(0, prefix.size(), prefix) == 0) {
                auto bit = static_cast<std::uint16_t>(defines.require(flag, where));
                if (keys.flags & bit) fail(where, "shortcut text '" + text + "' names " + word + " twice");
                keys.flags |= bit;
                rest.erase(0, prefix.size());
                found = true;
            }
        }
    }
    // Named keys come first and, unlike characters, need no modifier.
    if (auto vk = virtual_key_name(rest)) {
        keys.flags |= static_cast<std::uint16_t>(defines.require("AF_VIRTUALKEY", where));
        keys.key = static_cast<std::uint16_t>(defines.require(*vk, where));
        return keys;
    }
    // Only capital letters and digits count, so "Strg+f" fails.
    bool letter =
        rest.size() == 1 && ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= '0' && rest[0] <= '9'));
    if (!letter) fail(where, "shortcut text '" + text + "' names no key this compiler knows");
    auto character_modifiers =
        static_cast<std::uint16_t>(defines.require("AF_CONTROL", where) | defines.require("AF_ALT", where));
    // Umschalt alone is not enough for a character.
    if (!(keys.flags & character_modifiers))
        fail(where, "shortcut text '" + text + "' needs Strg or Alt with a character");
    keys.flags |= static_cast<std::uint16_t>(defines.require("AF_CHAR", where));
    // "Strg+F" gives the key 'f', 0x66. Umschalt changes only the flags, so the letter stays
    // lower-case with it too.
    keys.key = static_cast<std::uint16_t>(rest[0] >= 'A' && rest[0] <= 'Z' ? rest[0] - 'A' + 'a' : rest[0]);
    return keys;
}

}  // namespace rc
