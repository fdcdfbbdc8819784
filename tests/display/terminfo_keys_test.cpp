// Every key string the terminal types' descriptions name gives that key, whole and split, and
// never typed text.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/window.h"
#include "pm/display/terminal/input_parser.h"
#include "tests/display/terminal_types.h"

namespace {

using pm::display::InputEvent;
using pm::display::KeyEvent;
using pm::terminal::InputParser;

// A terminfo string as infocmp writes it (\E, ^X, \NNN, \\, \,) in bytes.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '^' && i + 1 < text.size()) {
            out += static_cast<char>(text[++i] & 0x1F);
        } else if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            if (next == 'E' || next == 'e') {
                out += '\x1b';
            } else if (next >= '0' && next <= '7' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(std::string(text.substr(i, 3)), nullptr, 8));
                i += 2;
            } else {
                out += next;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// The string capabilities of a terminal type, by name; nothing when it has no description.
std::optional<std::map<std::string, std::string>> capabilities(const std::string& term) {
    const std::string command = "infocmp -1 -x " + term + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return std::nullopt;
    std::map<std::string, std::string> caps;
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::string_view text = line;
        if (text.empty() || text[0] != '\t') continue;
        text.remove_prefix(1);
        while (!text.empty() && (text.back() == '\n' || text.back() == ',')) text.remove_suffix(1);
        const auto equals = text.find('=');
        if (equals != std::string_view::npos)
            caps[std::string(text.substr(0, equals))] = unescaped(text.substr(equals + 1));
    }
    if (caps.empty()) return std::nullopt;
    return caps;
}

struct KeyName {
    const char* cap;
    std::uint16_t vk;
};
constexpr KeyName kKeys[] = {
    {"kcuu1", VK_UP},   {"kcud1", VK_DOWN},   {"kcuf1", VK_RIGHT},  {"kcub1", VK_LEFT},
    {"khome", VK_HOME}, {"kend", VK_END},     {"kich1", VK_INSERT}, {"kdch1", VK_DELETE},
    {"kpp", VK_PAGEUP}, {"knp", VK_PAGEDOWN}, {"kcbt", VK_BACKTAB}, {"kf1", VK_F1},
    {"kf2", VK_F2},     {"kf3", VK_F3},       {"kf4", VK_F4},       {"kf5", VK_F5},
    {"kf6", VK_F6},     {"kf7", VK_F7},       {"kf8", VK_F8},       {"kf9", VK_F9},
    {"kf10", VK_F10},   {"kf11", VK_F11},     {"kf12", VK_F12},
};

// The modified forms of xterm's extended names: kUP3 is Alt+Up, kDC5 Ctrl+Del.
struct ModifiedName {
    const char* cap;
    std::uint16_t vk;
};
constexpr ModifiedName kModified[] = {
    {"kUP", VK_UP},   {"kDN", VK_DOWN},   {"kRIT", VK_RIGHT}, {"kLFT", VK_LEFT},   {"kHOM", VK_HOME},
    {"kEND", VK_END}, {"kIC", VK_INSERT}, {"kDC", VK_DELETE}, {"kPRV", VK_PAGEUP}, {"kNXT", VK_PAGEDOWN},
};
constexpr std::pair<const char*, std::uint16_t> kModifiers[] = {
    {"", KC_SHIFT},
    {"3", KC_ALT},
    {"4", KC_SHIFT | KC_ALT},
    {"5", KC_CTRL},
    {"6", KC_SHIFT | KC_CTRL},
    {"7", KC_ALT | KC_CTRL},
};

std::vector<InputEvent> parse(const pm::terminal::TerminalProfile& profile, std::string_view bytes,
                              bool split) {
    InputParser parser(profile);
    std::vector<InputEvent> events;
    if (split) {
        for (char c : bytes) parser.feed(std::string_view(&c, 1), events);
    } else {
        parser.feed(bytes, events);
    }
    parser.flush_pending(events);
    return events;
}

// The key the bytes give, when they give exactly one key and no text.
std::optional<KeyEvent> one_key(const std::vector<InputEvent>& events) {
    if (events.size() != 1) return std::nullopt;
    const auto* key = std::get_if<KeyEvent>(&events[0]);
    if (key == nullptr || !(key->flags & KC_VIRTUALKEY)) return std::nullopt;
    return *key;
}

constexpr const char* kTerminalTypes[] = {
    "xterm",
    "xterm-256color",
    "screen",
    "screen-256color",
    "tmux",
    "tmux-256color",
    "linux",
    "vt100",
    "vt102",
    "vt220",
    "rxvt",
    "rxvt-unicode",
    "rxvt-unicode-256color",
    "ansi",
    "putty",
    "konsole",
};

TEST(TerminfoKeys, EveryKeyADescriptionNamesArrivesAsThatKey) {
    int checked = 0;
    for (const char* term : kTerminalTypes) {
        const auto caps = capabilities(term);
        if (!caps) continue;
        const auto profile = display_tests::profile_of(term);
        const auto expect = [&](const std::string& cap, std::uint16_t vk, std::uint16_t modifiers) {
            const auto found = caps->find(cap);
            if (found == caps->end()) return;
            for (const bool split : {false, true}) {
                const auto key = one_key(parse(profile, found->second, split));
                const std::uint16_t mods = KC_SHIFT | KC_CTRL | KC_ALT;
                EXPECT_TRUE(key && key->vk == vk && (key->flags & mods) == modifiers)
                    << term << " " << cap << (split ? " byte by byte" : "");
            }
            ++checked;
        };
        for (const auto& key : kKeys) expect(key.cap, key.vk, key.vk == VK_BACKTAB ? KC_SHIFT : 0);
        for (const auto& key : kModified)
            for (const auto& [suffix, modifiers] : kModifiers)
                expect(std::string(key.cap) + suffix, key.vk, modifiers);
        // F13 to F20 are Shift with F1 to F8 (xterm) or with F3 to F10 (Linux console, rxvt).
        for (int n = 13; n <= 20; ++n) {
            const auto found = caps->find("kf" + std::to_string(n));
            if (found == caps->end()) continue;
            const auto key = one_key(parse(profile, found->second, false));
            EXPECT_TRUE(key && key->vk >= VK_F1 && key->vk <= VK_F12 && (key->flags & KC_SHIFT))
                << term << " kf" << n;
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
