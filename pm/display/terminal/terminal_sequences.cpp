// Control strings for entering, leaving and talking to the terminal.
#include "pm/display/terminal/terminal_sequences.h"

#include "pm/display/terminal/charset.h"
#include "pm/display/terminal/glyph_table.h"

namespace pm::terminal {
namespace {

// Button presses, motion with a button held, then coordinates sent as decimal text; kMouseOff
// resets the three in reverse order.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
// Terminals pass on OSC 52 strings up to about this length.
constexpr std::size_t kClipboardLimit = 100000;

}  // namespace

// Whatever is switched on here, restore_sequence must switch off under the same profile flags. The
// title is pushed first, before any title_sequence can replace it.
std::string enter_sequence(const TerminalProfile& profile) {
    std::string out;
    if (profile.title_stack) out += "\x1b[22;0t";
    // xterm: Alt sends ESC before the key instead of setting the eighth bit (kept and put back).
    if (profile.title_stack) out += "\x1b[?1036s\x1b[?1036h";
    out += profile.enter_alternate;
    if (profile.mouse) out += kMouseOn;
    if (profile.bracketed_paste) out += profile.paste_on;
    out += profile.hide_cursor;
    // read_acs fills enable_acs together with enter_acs, so a terminal without the set gets
    // nothing here.
    if (!profile.enter_acs.empty()) out += profile.enable_acs;
    return out;
}

// Attributes are reset first, so that a terminal erasing with the current background clears to its
// plain ground below. Strings the profile leaves empty add nothing.
std::string restore_sequence(const TerminalProfile& profile) {
    std::string out = "\x1b[0m";
    out += profile.leave_acs;
    if (profile.cursor_shape) out += profile.cursor_shape_reset;
    if (profile.pointer_shape) out += pointer_sequence(profile, display::PointerShape::Text);
    if (profile.bracketed_paste) out += profile.paste_off;
    if (profile.mouse) out += kMouseOff;
    out += profile.show_cursor;
    // Without an alternate screen, the drawing is wiped rather than left behind.
    out += profile.alternate_screen ? profile.leave_alternate : profile.clear;
    // Puts back the Alt mode saved with "s" and pops the title that enter_sequence pushed.
    if (profile.title_stack) out += "\x1b[?1036r\x1b[23;0t";
    return out;
}

std::string title_sequence(const TerminalProfile& profile, std::string_view text) {
    if (!profile.title) return {};
    return profile.title_start + drawn_text(profile, text) + profile.title_end;
}

// The names are those of the X cursor font. Empty when the terminal has no OSC 22.
std::string pointer_sequence(const TerminalProfile& profile, display::PointerShape shape) {
    if (!profile.pointer_shape) return {};
    std::string_view name = "left_ptr";
    switch (shape) {
        case display::PointerShape::Arrow:
            name = "left_ptr";
            break;
        case display::PointerShape::Text:
            name = "xterm";
            break;
        case display::PointerShape::Wait:
            name = "watch";
            break;
        case display::PointerShape::Size:
            name = "sizing";
            break;
        case display::PointerShape::Move:
            name = "fleur";
            break;
    }
    return "\x1b]22;" + std::string(name) + "\a";
}

// The limit counts encoded characters: 75000 bytes make exactly 100000 and pass, 75001 make 100004
// and give an empty string. Text is never cut short.
std::string clipboard_sequence(const TerminalProfile& profile, std::string_view text) {
    if (!profile.clipboard) return {};
    std::string encoded = base64(program_text_to_wire(text, profile.charset));
    if (encoded.size() > kClipboardLimit) return {};
    return "\x1b]52;cp;" + encoded + "\a";
}

// Overtype shows a block, insert an underline. DECSCUSR wins where the profile has both ways.
std::string cursor_shape_sequence(const TerminalProfile& profile, bool overtype) {
    if (profile.cursor_shape) return overtype ? "\x1b[1 q" : "\x1b[3 q";
    if (profile.linux_console) return overtype ? "\x1b[?6c" : "\x1b[?2c";
    return {};
}

std::string base64(std::string_view bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Adding to i rather than subtracting from size() keeps inputs under three bytes from wrapping
    // around.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        // n has 24 bits, so the top six need no mask. "Man" is 0x4D616E: 19, 22, 5, 46, giving
        // "TWFu".
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes are left; the missing low bits stay zero and "=" fills the group to four.
    // "M" gives "TQ==", "Ma" gives "TWE=".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace pm::terminal
