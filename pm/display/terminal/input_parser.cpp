// Escape-sequence parser: keys of xterm, the Linux console, rxvt and tmux, SGR and X10 mouse
// reports, bracketed paste, UTF-8 characters.
#include "pm/display/terminal/input_parser.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/key_codes.h"
#include "pm/display/clipboard_text.h"
#include "pm/display/key_events.h"
#include "pm/display/terminal/charset.h"
#include "pm/display/terminal/cp850.h"

namespace pm::terminal {
namespace {

using display::char_key;
using display::InputEvent;
using display::KeyEvent;
using display::MouseEvent;
using display::printable_key;
using display::virtual_char_key;
using display::virtual_key;

constexpr char kEsc = '\x1b';
constexpr std::string_view kPasteEnd = "\x1b[201~";
// The final bytes of CSI sequences without parameters that some terminal sends; after any
// other, ESC [ was Alt+[ followed by another key.
constexpr std::string_view kBareCsiFinals = "ABCDEFGHIMOPQRSZabcd";
// The PC scan code of the keypad's 5, which has no virtual key.
constexpr std::uint8_t kKeypadFiveScancode = 0x4C;

KeyEvent esc_key(std::uint16_t modifiers = 0) {
    return virtual_key(VK_ESC, modifiers);
}

// The control bytes as the keys that send them.
KeyEvent control_key(std::uint8_t byte, std::uint16_t modifiers = 0) {
    switch (byte) {
        case 0x00:
            return virtual_char_key(VK_SPACE, ' ', modifiers | KC_CTRL);
        case 0x08:
        case 0x7F:
            return virtual_char_key(VK_BACKSPACE, 0x08, modifiers);
        case 0x09:
            return virtual_char_key(VK_TAB, 0x09, modifiers);
        case 0x0D:
            return virtual_char_key(VK_NEWLINE, 0x0D, modifiers);
        case 0x1B:
            return esc_key(modifiers);
        default:
            break;
    }
    const std::uint16_t letter =
        byte <= 0x1A ? static_cast<std::uint16_t>('a' + byte - 1) : static_cast<std::uint16_t>(byte + 0x40);
    return char_key(letter, modifiers | KC_CTRL);
}

// The KC_ flags of an xterm modifier parameter (1 + shift 1, alt 2, ctrl 4, meta 8).
std::uint16_t modifier_flags(int parameter) {
    if (parameter < 2) return 0;
    const int bits = parameter - 1;
    std::uint16_t flags = 0;
    if (bits & 1) flags |= KC_SHIFT;
    if (bits & (2 | 8)) flags |= KC_ALT;
    if (bits & 4) flags |= KC_CTRL;
    return flags;
}

// The keys of CSI n ~ that are the same on every terminal.
std::optional<std::uint16_t> plain_tilde_key(int number) {
    switch (number) {
        case 1:
        case 7:
            return VK_HOME;
        case 2:
            return VK_INSERT;
        case 3:
            return VK_DELETE;
        case 4:
        case 8:
            return VK_END;
        case 5:
            return VK_PAGEUP;
        case 6:
            return VK_PAGEDOWN;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return static_cast<std::uint16_t>(VK_F1 + number - 11);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return static_cast<std::uint16_t>(VK_F6 + number - 17);
        case 23:
        case 24:
            return static_cast<std::uint16_t>(VK_F11 + number - 23);
        default:
            return std::nullopt;
    }
}

// The keypad's 5 with NumLock off: a key with its scan code only.
KeyEvent keypad_five(std::uint16_t modifiers) {
    return KeyEvent{static_cast<std::uint16_t>(KC_SCANCODE | modifiers), 1, kKeypadFiveScancode, 0, 0};
}

struct TildeKey {
    std::uint16_t vk;
    std::uint16_t shift;  // KC_SHIFT where the number itself means Shift
};

// Keys of the form CSI n ~ (and rxvt's CSI n $, ^, @). 25 to 34 are F13 to F20, which the Linux
// console and rxvt send for Shift+F3 to Shift+F10.
std::optional<TildeKey> tilde_key(int number) {
    switch (number) {
        case 25:
        case 26:
            return TildeKey{static_cast<std::uint16_t>(VK_F3 + number - 25), KC_SHIFT};
        case 28:
        case 29:
            return TildeKey{static_cast<std::uint16_t>(VK_F5 + number - 28), KC_SHIFT};
        case 31:
        case 32:
        case 33:
        case 34:
            return TildeKey{static_cast<std::uint16_t>(VK_F7 + number - 31), KC_SHIFT};
        default:
            break;
    }
    const auto vk = plain_tilde_key(number);
    if (!vk) return std::nullopt;
    return TildeKey{*vk, 0};
}

// Keys named by the final byte of CSI or SS3: cursor keys, Home/End, F1-F4.
std::optional<std::uint16_t> letter_key(char final) {
    switch (final) {
        case 'A':
            return VK_UP;
        case 'B':
            return VK_DOWN;
        case 'C':
            return VK_RIGHT;
        case 'D':
            return VK_LEFT;
        case 'H':
            return VK_HOME;
        case 'F':
            return VK_END;
        case 'P':
            return VK_F1;
        case 'Q':
            return VK_F2;
        case 'R':
            return VK_F3;
        case 'S':
            return VK_F4;
        default:
            return std::nullopt;
    }
}

// rxvt's lower-case cursor finals: a b c d are Up Down Right Left.
std::optional<std::uint16_t> rxvt_cursor_key(char final) {
    if (final < 'a' || final > 'd') return std::nullopt;
    return letter_key(static_cast<char>(final - 'a' + 'A'));
}

// A key given by its character code (CSI code ; mod u and xterm's CSI 27 ; mod ; code ~).
std::optional<KeyEvent> code_key(int code, std::uint16_t modifiers) {
    switch (code) {
        case 8:
        case 127:
            return virtual_char_key(VK_BACKSPACE, 0x08, modifiers);
        case 9:
            if (modifiers & KC_SHIFT) return virtual_key(VK_BACKTAB, modifiers);
            return virtual_char_key(VK_TAB, 0x09, modifiers);
        case 13:
            return virtual_char_key(VK_NEWLINE, 0x0D, modifiers);
        case 27:
            return esc_key(modifiers);
        case 32:
            return virtual_char_key(VK_SPACE, ' ', modifiers);
        default:
            break;
    }
    if ((modifiers & KC_CTRL) && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')))
        return char_key(static_cast<std::uint16_t>(code | 0x20), modifiers);
    if (code < 0x20 || code > 0xFFFF) return std::nullopt;
    const auto typed = display::typed_char_event(static_cast<char32_t>(code), modifiers);
    if (const KeyEvent* key = typed ? std::get_if<KeyEvent>(&*typed) : nullptr) return *key;
    return std::nullopt;
}

// The parameters of a CSI sequence: a private marker (< = > ?) and up to eight numbers.
struct CsiParameters {
    char prefix = 0;
    std::array<int, 8> values{};
    std::size_t count = 0;

    int first() const { return count > 0 ? values[0] : 0; }
    // The modifiers of xterm's second parameter.
    std::uint16_t modifiers() const { return count > 1 ? modifier_flags(values[1]) : 0; }
};

// Reads the marker and the parameter bytes from i on, no further than the longest sequence;
// i is left at the first byte after them.
CsiParameters read_csi_parameters(std::string_view bytes, std::size_t& i) {
    CsiParameters params;
    if (bytes[i] == '<' || bytes[i] == '=' || bytes[i] == '>' || bytes[i] == '?') params.prefix = bytes[i++];
    bool digits = false;
    while (i < bytes.size() && i < InputParser::kLongestSequence && bytes[i] >= 0x30 && bytes[i] <= 0x3F) {
        const char c = bytes[i++];
        if (c >= '0' && c <= '9') {
            if (params.count < params.values.size())
                params.values[params.count] = std::min(params.values[params.count] * 10 + (c - '0'), 99999);
            digits = true;
        } else if (c == ';' || c == ':') {
            ++params.count;
            digits = false;
        }
    }
    if (digits || params.count > 0) ++params.count;
    params.count = std::min(params.count, params.values.size());
    return params;
}

// CSI n ~ with xterm's modifier parameter, rxvt's CSI n $, ^, @ (Shift, Ctrl, Ctrl+Shift) and
// xterm's CSI 27 ; mod ; code ~.
std::optional<KeyEvent> tilde_sequence_key(char final, const CsiParameters& params) {
    if (final == '~' && params.first() == 27 && params.count >= 3)
        return code_key(params.values[2], params.modifiers());
    std::uint16_t flags = params.modifiers();
    if (final == '$') flags = KC_SHIFT;
    if (final == '^') flags = KC_CTRL;
    if (final == '@') flags = KC_CTRL | KC_SHIFT;
    if (auto key = tilde_key(params.first())) return virtual_key(key->vk, flags | key->shift);
    return std::nullopt;
}

// The key of a CSI sequence without a private marker, by its final byte.
std::optional<KeyEvent> csi_key(char final, const CsiParameters& params) {
    const std::uint16_t modifiers = params.modifiers();
    switch (final) {
        case '~':
        case '$':
        case '^':
        case '@':
            return tilde_sequence_key(final, params);
        case 'Z':
            return virtual_key(VK_BACKTAB, KC_SHIFT | modifiers);
        case 'u':
            return code_key(params.first(), modifiers);
        case 'E':
        case 'G':
            return keypad_five(modifiers);
        default:
            break;
    }
    if (auto vk = letter_key(final)) return virtual_key(*vk, modifiers);
    if (auto arrow = rxvt_cursor_key(final)) return virtual_key(*arrow, KC_SHIFT);
    return std::nullopt;
}

// The characters of the keypad in application mode (SS3 j ... y, X).
std::optional<std::uint8_t> keypad_char(char final) {
    constexpr std::string_view kKeypad = "*+,-./0123456789";
    if (final >= 'j' && final <= 'y')
        return static_cast<std::uint8_t>(kKeypad[static_cast<std::size_t>(final - 'j')]);
    if (final == 'X') return static_cast<std::uint8_t>('=');
    return std::nullopt;
}

// The final bytes that end an SS3 sequence some terminal sends.
bool ss3_final(char final) {
    return letter_key(final) || rxvt_cursor_key(final) || keypad_char(final) || final == 'M' || final == 'E';
}

void add_alt(std::vector<InputEvent>& events, std::size_t from) {
    for (std::size_t i = from; i < events.size(); ++i)
        if (auto* key = std::get_if<KeyEvent>(&events[i])) key->flags |= KC_ALT;
}

// Longest tail of the bytes that could begin the end-of-paste marker.
std::size_t marker_prefix_at_end(std::string_view bytes) {
    for (std::size_t keep = std::min(bytes.size(), kPasteEnd.size() - 1); keep > 0; --keep)
        if (kPasteEnd.starts_with(bytes.substr(bytes.size() - keep))) return keep;
    return 0;
}

// One key of plain bytes (no ESC): a control byte, ASCII or one character of the set (a paste of
// its program form above U+FFFF). Gives nothing for a C1 control or invalid bytes.
enum class Step { Done, Incomplete };
Step plain_key(std::string_view bytes, Charset charset, std::size_t& used, std::optional<InputEvent>& key) {
    const auto byte = static_cast<std::uint8_t>(bytes[0]);
    if (byte < 0x20 || byte == 0x7F) {
        key = control_key(byte);
        used = 1;
        return Step::Done;
    }
    if (byte < 0x80) {
        key = printable_key(byte);
        used = 1;
        return Step::Done;
    }
    if (charset != Charset::Utf8) {
        used = 1;
        if (const auto ch = single_byte_char(charset, byte)) key = display::typed_char_event(*ch);
        return Step::Done;
    }
    const Utf8Step step = decode_utf8(bytes);
    if (step.status == Utf8Step::Status::Incomplete) return Step::Incomplete;
    used = step.length;
    if (step.status == Utf8Step::Status::Char) key = display::typed_char_event(step.code_point);
    return Step::Done;
}

// The key event of a terminal's key: Backspace also carries its character.
KeyEvent profile_key(const TerminalProfile::Key& key) {
    if (key.vk == VK_BACKSPACE) return virtual_char_key(VK_BACKSPACE, 0x08, key.modifiers);
    return virtual_key(key.vk, key.modifiers);
}

bool function_key(const InputEvent& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    return key && (key->flags & KC_VIRTUALKEY) && key->vk >= VK_F1 && key->vk <= VK_F12;
}

// Alt with a key; a paste stays a paste.
void add_alt(std::optional<InputEvent>& event) {
    if (!event) return;
    if (auto* key = std::get_if<KeyEvent>(&*event)) key->flags |= KC_ALT;
}

}  // namespace

InputParser::InputParser(const TerminalProfile& profile) : charset_(profile.charset) {
    for (const auto& key : profile.keys) {
        const KeyEvent expected = profile_key(key);
        InputParser generic;
        std::vector<InputEvent> events;
        generic.feed(key.bytes, events);
        generic.flush_pending(events);
        if (events.size() == 1 && events[0] == InputEvent{expected}) continue;
        if (key.yields_to_function_keys && events.size() == 1 && function_key(events[0])) continue;
        own_keys_.emplace_back(key.bytes, expected);
    }
}

// Skips what is left of an overlong sequence: parameter and intermediate bytes up to and with
// the final byte. Any other byte ends it and is not taken.
std::size_t InputParser::skip_overlong(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x3F) ++i;
    if (i < bytes.size()) {
        skipping_ = false;
        if (bytes[i] >= 0x40 && bytes[i] <= 0x7E) ++i;
    }
    return i;
}

void InputParser::feed(std::string_view bytes, std::vector<InputEvent>& out) {
    buffer_.append(bytes);
    std::size_t pos = 0;
    while (pos < buffer_.size()) {
        const std::string_view rest = std::string_view(buffer_).substr(pos);
        if (skipping_) {
            pos += skip_overlong(rest);
            continue;
        }
        if (in_paste_) {
            const std::size_t end = rest.find(kPasteEnd);
            const std::size_t content =
                end == std::string_view::npos ? rest.size() - marker_prefix_at_end(rest) : end;
            const std::size_t room = kPasteLimit - std::min(kPasteLimit, paste_.size());
            paste_.append(rest.substr(0, std::min(content, room)));
            if (end == std::string_view::npos) {
                pos += content;
                break;
            }
            pos += end + kPasteEnd.size();
            in_paste_ = false;
            take_paste(out);
            continue;
        }
        std::size_t used = 0;
        if (parse_one(rest, used, out) == Parse::Incomplete) break;
        pos += used;
    }
    buffer_.erase(0, pos);
}

void InputParser::flush_pending(std::vector<InputEvent>& out) {
    if (!pending()) return;
    skipping_ = false;
    std::string_view rest = buffer_;
    // Each ESC directly followed by another ESC (or by nothing) was the Esc key.
    while (!rest.empty() && rest[0] == kEsc && (rest.size() == 1 || rest[1] == kEsc)) {
        out.emplace_back(std::in_place_type<KeyEvent>, esc_key());
        rest.remove_prefix(1);
    }
    // ESC and one byte that could have begun a sequence ('[' or 'O'): Alt with that key.
    if (rest.size() == 2 && rest[0] == kEsc) {
        std::size_t used = 0;
        std::optional<InputEvent> key;
        if (plain_key(rest.substr(1), charset_, used, key) == Step::Done && key) {
            add_alt(key);
            out.push_back(*key);
        }
    }
    buffer_.clear();
}

InputParser::Parse InputParser::parse_one(std::string_view bytes, std::size_t& used,
                                          std::vector<InputEvent>& out) {
    if (bytes[0] == kEsc) return parse_escape(bytes, used, out);
    // DEL is the Delete key where the terminal says so.
    if (Parse result{}; bytes[0] == '\x7f' && own_key(bytes, used, result, out)) return result;
    std::optional<InputEvent> key;
    if (plain_key(bytes, charset_, used, key) == Step::Incomplete) return Parse::Incomplete;
    if (key) out.push_back(*key);
    return Parse::Done;
}

// The terminal's own key strings, where they differ from what the rest of the parser reads.
bool InputParser::own_key(std::string_view bytes, std::size_t& used, Parse& result,
                          std::vector<InputEvent>& out) {
    bool unfinished = false;
    for (const auto& [key_bytes, key] : own_keys_) {
        if (bytes.starts_with(key_bytes)) {
            out.push_back(key);
            used = key_bytes.size();
            result = Parse::Done;
            return true;
        }
        unfinished = unfinished || std::string_view(key_bytes).starts_with(bytes);
    }
    if (unfinished) result = Parse::Incomplete;
    return unfinished;
}

InputParser::Parse InputParser::parse_escape(std::string_view bytes, std::size_t& used,
                                             std::vector<InputEvent>& out) {
    if (Parse result{}; own_key(bytes, used, result, out)) return result;
    if (bytes.size() < 2) return Parse::Incomplete;
    switch (bytes[1]) {
        case '[':
            return parse_csi(bytes, used, out);
        case 'O':
            return parse_ss3(bytes, used, out);
        case kEsc: {
            // ESC ESC [ ... is Alt with that sequence (rxvt); otherwise the first ESC was Esc.
            if (bytes.size() < 3) return Parse::Incomplete;
            if (bytes[2] == '[' || bytes[2] == 'O') {
                const std::size_t first = out.size();
                std::size_t inner = 0;
                if (parse_escape(bytes.substr(1), inner, out) == Parse::Incomplete) return Parse::Incomplete;
                add_alt(out, first);
                used = 1 + inner;
                return Parse::Done;
            }
            out.push_back(esc_key());
            used = 1;
            return Parse::Done;
        }
        default: {
            // ESC and a key: Alt with that key.
            std::optional<InputEvent> key;
            std::size_t inner = 0;
            if (plain_key(bytes.substr(1), charset_, inner, key) == Step::Incomplete)
                return Parse::Incomplete;
            if (key) {
                add_alt(key);
                out.push_back(*key);
            }
            used = 1 + inner;
            return Parse::Done;
        }
    }
}

InputParser::Parse InputParser::parse_csi(std::string_view bytes, std::size_t& used,
                                          std::vector<InputEvent>& out) {
    std::size_t i = 2;
    // The Linux console's F1-F5: ESC [ [ A ... E.
    if (bytes.size() > i && bytes[i] == '[') {
        if (bytes.size() < 4) return Parse::Incomplete;
        if (bytes[3] >= 'A' && bytes[3] <= 'E')
            out.push_back(virtual_key(static_cast<std::uint16_t>(VK_F1 + bytes[3] - 'A')));
        used = 4;
        return Parse::Done;
    }
    if (bytes.size() <= i) return Parse::Incomplete;
    const char start = bytes[i];
    if (!(start >= 0x30 && start <= 0x3F) && kBareCsiFinals.find(start) == std::string_view::npos) {
        out.push_back(char_key('[', KC_ALT));  // Alt+[ and then another key
        used = 2;
        return Parse::Done;
    }
    const CsiParameters params = read_csi_parameters(bytes, i);
    // rxvt ends modified keys with '$' (shift), which is otherwise an intermediate byte.
    const bool rxvt_shift = i < bytes.size() && bytes[i] == '$' && params.prefix == 0 && params.count > 0;
    while (!rxvt_shift && i < bytes.size() && i < kLongestSequence && bytes[i] >= 0x20 && bytes[i] <= 0x2F)
        ++i;
    if (i >= kLongestSequence) return overlong(i, used);
    if (i >= bytes.size()) return Parse::Incomplete;
    const char final = bytes[i];
    if (!rxvt_shift && (final < 0x40 || final > 0x7E)) {
        used = i;  // broken off by a byte that cannot end it: drop what came so far
        return Parse::Done;
    }
    used = i + 1;

    // X10 mouse: ESC [ M and three raw bytes.
    if (final == 'M' && params.prefix == 0 && params.count == 0 && i == 2) {
        if (bytes.size() < 6) return Parse::Incomplete;
        const auto raw = [&](std::size_t at) {
            return static_cast<int>(static_cast<std::uint8_t>(bytes[at])) - 32;
        };
        mouse_report(raw(3), raw(4) - 1, raw(5) - 1, false, out);
        used = 6;
        return Parse::Done;
    }
    if (params.prefix == '<') {
        if ((final == 'M' || final == 'm') && params.count >= 3)
            mouse_report(params.values[0], params.values[1] - 1, params.values[2] - 1, final == 'm', out);
        return Parse::Done;
    }
    if (params.prefix != 0) return Parse::Done;   // answers to queries never made
    if (final == '~' && params.first() == 200) {  // the start of a bracketed paste
        in_paste_ = true;
        paste_.clear();
        return Parse::Done;
    }
    if (auto key = csi_key(final, params)) out.push_back(*key);
    return Parse::Done;
}

InputParser::Parse InputParser::parse_ss3(std::string_view bytes, std::size_t& used,
                                          std::vector<InputEvent>& out) {
    std::size_t i = 2;
    if (bytes.size() <= i) return Parse::Incomplete;
    const char start = bytes[i];
    if (!(start >= '0' && start <= '9') && start != ';' && !ss3_final(start)) {
        out.push_back(char_key('O', KC_ALT));  // Alt+O and then another key
        used = 2;
        return Parse::Done;
    }
    // Modified keys: ESC O mod final (old xterm) or ESC O 1 ; mod final.
    int number = 0;
    while (i < bytes.size() && i < kLongestSequence &&
           ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) {
        number = bytes[i] == ';' ? 0 : std::min(number * 10 + (bytes[i] - '0'), 99);
        ++i;
    }
    if (i >= kLongestSequence) return overlong(i, used);
    if (i >= bytes.size()) return Parse::Incomplete;
    const char final = bytes[i];
    if (final < 0x40 || final > 0x7E) {
        used = i;  // broken off
        return Parse::Done;
    }
    used = i + 1;
    const std::uint16_t modifiers = modifier_flags(number);
    if (auto vk = letter_key(final)) {
        out.push_back(virtual_key(*vk, modifiers));
    } else if (auto arrow = rxvt_cursor_key(final)) {
        out.push_back(virtual_key(*arrow, KC_CTRL));
    } else if (final == 'M') {
        out.push_back(virtual_char_key(VK_ENTER, 0x0D, modifiers));
    } else if (final == 'E') {
        out.push_back(keypad_five(modifiers));
    } else if (auto ch = keypad_char(final)) {
        out.push_back(printable_key(*ch, modifiers));
    }
    return Parse::Done;
}

InputParser::Parse InputParser::overlong(std::size_t length, std::size_t& used) {
    skipping_ = true;
    used = length;
    return Parse::Done;
}

void InputParser::mouse_report(int code, int col, int row, bool release, std::vector<InputEvent>& out) {
    MouseEvent mouse;
    mouse.col = std::max(col, 0);
    mouse.row = std::max(row, 0);
    if (code & 4) mouse.modifiers |= KC_SHIFT;
    if (code & 8) mouse.modifiers |= KC_ALT;
    if (code & 16) mouse.modifiers |= KC_CTRL;
    const int low = code & 3;
    if (code & 64) {
        if (low > 1) return;  // sideways wheel
        mouse.kind = low == 0 ? MouseEvent::Kind::WheelUp : MouseEvent::Kind::WheelDown;
        mouse.button = 0;
        out.push_back(mouse);
        return;
    }
    constexpr std::array<int, 4> kButtons = {1, 3, 2, 0};  // left, middle, right, none
    mouse.button = kButtons[static_cast<std::size_t>(low)];
    if (code & 32) {
        mouse.kind = MouseEvent::Kind::Move;
    } else if (release || low == 3) {
        mouse.kind = MouseEvent::Kind::Release;
        if (low == 3) mouse.button = last_button_;  // X10 does not say which button was let go
    } else {
        mouse.kind = MouseEvent::Kind::Press;
        last_button_ = mouse.button;
    }
    out.push_back(mouse);
}

void InputParser::end_paste(std::vector<InputEvent>& out) {
    if (!in_paste_) return;
    in_paste_ = false;
    take_paste(out);
    // A held start of the end marker is read as keys: ESC alone settles as the Esc delay says.
    feed({}, out);
}

void InputParser::take_paste(std::vector<InputEvent>& out) {
    // Line ends become line feeds, whatever the terminal sent (CR LF, CR or LF).
    display::PasteEvent paste{display::with_line_feeds(wire_to_program_text(paste_, charset_))};
    paste_.clear();
    if (!paste.text.empty()) out.push_back(std::move(paste));
}

}  // namespace pm::terminal
