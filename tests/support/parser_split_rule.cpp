// Parsing one input whole and in pieces and comparing the events.
#include "tests/support/parser_split_rule.h"

#include <cstdio>
#include <vector>

#include "platform/window.h"
#include "pm/display/terminal/input_parser.h"

namespace test_support {
namespace {

using pm::display::InputEvent;
using pm::terminal::InputParser;
using pm::terminal::TerminalProfile;

// The cuts must be ascending offsets within the input, since each piece runs from the previous cut
// to the next; no cuts means one piece. Each call has a parser of its own, so nothing is carried
// from one run to another.
std::vector<InputEvent> parse_pieces(const TerminalProfile& profile, std::string_view input,
                                     const std::vector<std::size_t>& cuts) {
    InputParser parser(profile);
    std::vector<InputEvent> events;
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        parser.feed(input.substr(from, cut - from), events);
        from = cut;
    }
    parser.feed(input.substr(from), events);
    // Brings out what the parser still holds back at the end, so that the runs are compared on
    // complete lists.
    parser.flush_pending(events);
    return events;
}

// The backslash is escaped too, so that every \x in the text stands for a byte: ESC O t gives
// \x1bOt.
std::string escaped(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> split_rule_violation(std::string_view input) {
    TerminalProfile utf8;
    TerminalProfile console;
    console.charset = TerminalProfile::Charset::Latin1;
    console.keys = {{"\x1b\t", VK_BACKTAB, KC_SHIFT}, {"\x1bOt", VK_F5, 0}};
    for (const TerminalProfile* profile : {&utf8, &console}) {
        const auto whole = parse_pieces(*profile, input, {});
        std::vector<std::size_t> every;
        // For three bytes this tries the cuts 1 and 2 singly, then both together below. An input
        // shorter than two bytes has no inner cut.
        for (std::size_t cut = 1; cut < input.size(); ++cut) {
            if (parse_pieces(*profile, input, {cut}) != whole)
                return "\"" + escaped(input) + "\" split after byte " + std::to_string(cut);
            every.push_back(cut);
        }
        if (parse_pieces(*profile, input, every) != whole) return "\"" + escaped(input) + "\" byte by byte";
    }
    return std::nullopt;
}

}  // namespace test_support
