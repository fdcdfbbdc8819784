// Scanning terminal output for mode changes and OSC strings.
#include "tests/support/terminal_stream.h"

#include <charconv>

namespace test_support {

// Picks mode changes and OSC strings out of terminal output with a state machine that takes one
// byte at a time. The state and the collected sequence are members, so a sequence cut between two
// calls continues where it stopped. When a sequence is complete, finish_csi or finish_osc files it
// in the maps that mode and osc read; other text is skipped.
void TerminalStream::feed(std::string_view bytes) {
    for (char c : bytes) {
        switch (state_) {
            case State::Ground:
                if (c == '\x1b') state_ = State::Escape;
                break;
            case State::Escape:
                sequence_.clear();
                state_ = c == '['      ? State::Csi
                         : c == ']'    ? State::Osc
                         : c == '\x1b' ? State::Escape
                                       : State::Ground;
                break;
            case State::Csi:
                // A byte from 0x40 to 0x7E ends a CSI sequence. It is stored too, since finish_csi
                // reads it as the last character.
                if (c >= 0x40 && c <= 0x7E) {
                    sequence_ += c;
                    finish_csi();
                    state_ = State::Ground;
                } else if (c == '\x1b') {
                    // An escape inside a CSI abandons it and begins a new sequence.
                    state_ = State::Escape;
                } else {
                    sequence_ += c;
                }
                break;
            case State::Osc:
                if (c == '\a') {
                    finish_osc();
                    state_ = State::Ground;
                } else if (c == '\x1b') {
                    state_ = State::OscEscape;
                } else {
                    sequence_ += c;
                }
                break;
            case State::OscEscape:
                if (c == '\\') {
                    finish_osc();
                    state_ = State::Ground;
                } else {
                    // Not a terminator after all: the unfinished string is dropped, and the byte
                    // is read as the one following a fresh escape.
                    sequence_.clear();
                    state_ = c == '[' ? State::Csi : c == ']' ? State::Osc : State::Ground;
                }
                break;
        }
    }
}

void TerminalStream::finish_csi() {
    // CSI ? n ; m h  or  l
    if (sequence_.size() < 2 || sequence_[0] != '?') return;
    const char final = sequence_.back();
    if (final != 'h' && final != 'l') return;
    // Cuts off the leading ? and the final letter. From "?1000;1006h" this leaves "1000;1006", and
    // both modes are set to true.
    std::string_view params(sequence_.data() + 1, sequence_.size() - 2);
    while (!params.empty()) {
        const std::size_t semicolon = params.find(';');
        const std::string_view one = params.substr(0, semicolon);
        int number = 0;
        // An empty or non-numeric parameter is skipped, and the ones after it still count.
        if (std::from_chars(one.data(), one.data() + one.size(), number).ec == std::errc{})
            modes_[number] = final == 'h';
        params = semicolon == std::string_view::npos ? std::string_view{} : params.substr(semicolon + 1);
    }
}

void TerminalStream::finish_osc() {
    const std::size_t semicolon = sequence_.find(';');
    int number = 0;
    const std::string_view head(sequence_.data(),
                                semicolon == std::string::npos ? sequence_.size() : semicolon);
    if (std::from_chars(head.data(), head.data() + head.size(), number).ec != std::errc{}) return;
    // Splits at the first semicolon only: "2;a;b" files "a;b" under 2. Without a semicolon the
    // payload is empty.
    oscs_[number].push_back(semicolon == std::string::npos ? std::string{} : sequence_.substr(semicolon + 1));
}

std::optional<bool> TerminalStream::mode(int number) const {
    auto it = modes_.find(number);
    if (it == modes_.end()) return std::nullopt;
    return it->second;
}

const std::vector<std::string>& TerminalStream::osc(int number) const {
    // Shared and static, so the returned reference stays valid for a number never seen.
    static const std::vector<std::string> none;
    auto it = oscs_.find(number);
    return it == oscs_.end() ? none : it->second;
}

}  // namespace test_support
