// The terminal's input bytes -> keys, mouse reports and pastes; pure, fed with byte strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pm/display/display.h"
#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {

// Turns what a terminal sends into input events. Keys come as WM_CHAR's fields: KC_CHAR with
// a code page 850 character in ch, KC_VIRTUALKEY with a VK_ code in vk, KC_SHIFT/KC_CTRL/KC_ALT,
// repeat 1. Sequences may arrive split across reads: the parser keeps what is unfinished until
// the next feed. A lone ESC stays pending until more bytes come or flush_pending() is called
// after the Esc delay has passed with nothing following. A sequence longer than
// kLongestSequence bytes gives nothing, whether it arrives whole or split.
class InputParser {
public:
    // Characters in UTF-8; no key strings of a terminal's own.
    InputParser() = default;
    // Characters in the profile's character set, and the terminal's own strings for keys
    // that other terminals send differently (the Linux console's Shift+Tab, vt100's F5).
    explicit InputParser(const TerminalProfile& profile);

    // How long a lone ESC waits for a following byte before it counts as the Esc key.
    static constexpr int kEscDelayMs = 35;
    // A paste longer than this many bytes is cut off.
    static constexpr std::size_t kPasteLimit = std::size_t{1} << 20;
    // How long a paste may go without a byte before it counts as ended (its end marker lost).
    static constexpr int kPasteQuietMs = 1000;
    // Bytes from ESC to the final byte of the longest sequence that counts.
    static constexpr std::size_t kLongestSequence = 64;

    void feed(std::string_view bytes, std::vector<display::InputEvent>& out);
    // Something unfinished is waiting that the Esc delay would settle (not a paste in progress).
    bool pending() const { return !in_paste_ && (!buffer_.empty() || skipping_); }
    // The Esc delay passed: a lone ESC becomes Esc, ESC with one byte Alt+that byte; the rest of
    // an unfinished sequence is dropped.
    void flush_pending(std::vector<display::InputEvent>& out);
    // A paste has begun and its end marker has not come yet.
    bool pasting() const { return in_paste_; }
    // The paste went quiet without its end marker: what came is the paste, and what follows
    // is read as keys again.
    void end_paste(std::vector<display::InputEvent>& out);

private:
    enum class Parse { Done, Incomplete };
    Parse parse_one(std::string_view bytes, std::size_t& used, std::vector<display::InputEvent>& out);
    Parse parse_escape(std::string_view bytes, std::size_t& used, std::vector<display::InputEvent>& out);
    Parse parse_csi(std::string_view bytes, std::size_t& used, std::vector<display::InputEvent>& out);
    Parse parse_ss3(std::string_view bytes, std::size_t& used, std::vector<display::InputEvent>& out);
    Parse overlong(std::size_t length, std::size_t& used);
    bool own_key(std::string_view bytes, std::size_t& used, Parse& result,
                 std::vector<display::InputEvent>& out);
    std::size_t skip_overlong(std::string_view bytes);
    void take_paste(std::vector<display::InputEvent>& out);
    void mouse_report(int code, int col, int row, bool release, std::vector<display::InputEvent>& out);

    TerminalProfile::Charset charset_ = TerminalProfile::Charset::Utf8;
    // The terminal's own key strings that the parser would otherwise read as something else.
    std::vector<std::pair<std::string, display::KeyEvent>> own_keys_;
    std::string buffer_;     // bytes not yet turned into events
    bool skipping_ = false;  // inside an overlong sequence, up to its final byte
    bool in_paste_ = false;
    std::string paste_;    // raw paste bytes so far
    int last_button_ = 1;  // for X10 releases, which do not say which button
};

}  // namespace pm::terminal
