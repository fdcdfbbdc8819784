// Colour mapping: VGA order to ANSI order, bright colours by depth, SGR sequences.
#include "pm/display/terminal/palette.h"

#include <array>
#include <charconv>

namespace pm::terminal {
namespace {

using Colors = TerminalProfile::Colors;

// VGA's order (black, blue, green, cyan, red, magenta, brown, grey) in ANSI's (black, red,
// green, yellow, blue, magenta, cyan, white).
constexpr std::array<std::uint8_t, 8> kVgaToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The 256-colour palette's nearest entries to the 16 VGA colours (brown is not dark yellow).
constexpr std::array<std::uint8_t, 16> kVgaIn256 = {
    16,  19, 34, 37, 124, 127, 130, 248,  // black blue green cyan red magenta brown light grey
    240, 63, 83, 87, 203, 207, 227, 231,  // dark grey and the bright colours, white
};

using display::Color;

// The 8-colour ground of each VGA ground: the dark form of a bright one, black for white.
constexpr std::array<std::uint8_t, 16> kGroundIn8 = {0, 4, 2, 6, 1, 5, 3, 7, 0, 4, 2, 6, 1, 5, 3, 0};

// Without colours: which grounds are drawn reversed.
constexpr std::array<bool, 16> kMonoReversed = {
    false, true, true, false, true, true, true, true,   // black blue green cyan red magenta brown light grey
    false, true, true, false, true, true, true, false,  // dark grey, the bright colours, white
};

constexpr bool is_bright(std::uint8_t vga) {
    return vga >= 8 && vga != static_cast<std::uint8_t>(Color::DarkGray);
}

Style eight_colors(std::uint8_t fg, std::uint8_t bg, Style style) {
    style.fg = kVgaToAnsi[fg & 7u];
    style.bg = kGroundIn8[bg];
    style.bold = style.bold || (fg & 8u) != 0;
    if (style.fg == style.bg) {  // the text would vanish in its ground
        style.fg = style.bg == 7 ? 0 : 7;
        style.bold = false;
    }
    return style;
}

Style no_colors(std::uint8_t fg, std::uint8_t bg, Style style) {
    style.reverse = kMonoReversed[bg];
    style.underline = style.underline || bg == static_cast<std::uint8_t>(Color::Blue) ||
                      bg == static_cast<std::uint8_t>(Color::DarkGray);
    style.bold =
        style.bold || is_bright(fg) || (style.reverse && fg == static_cast<std::uint8_t>(Color::Black));
    return style;
}

void append_number(std::string& out, unsigned value) {
    std::array<char, 8> digits{};
    auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;
    out.append(digits.data(), end);
}

// SGR parameters selecting colour `index` of the depth as foreground (base 30) or background (40).
void append_color(std::string& out, std::uint8_t index, unsigned base, Colors colors) {
    if (colors == Colors::Palette256) {
        append_number(out, base + 8);
        out += ";5;";
        append_number(out, index);
    } else if (index >= 8) {
        append_number(out, base + 60 + (index - 8u));  // 90-97, 100-107
    } else {
        append_number(out, base + index);
    }
}

// SGR naming what differs from `from`, or everything after a reset when `from` is unknown.
void append_sgr(std::string& out, const std::optional<Style>& from, const Style& to, Colors colors) {
    out += "\x1b[";
    bool first = true;
    const auto separate = [&] {
        if (!first) out += ';';
        first = false;
    };
    if (!from) {
        out += '0';
        first = false;
    }
    if (!from ? to.bold : from->bold != to.bold) {
        separate();
        out += to.bold ? "1" : "22";
    }
    if (!from ? to.underline : from->underline != to.underline) {
        separate();
        out += to.underline ? "4" : "24";
    }
    if (!from ? to.reverse : from->reverse != to.reverse) {
        separate();
        out += to.reverse ? "7" : "27";
    }
    if (colors != Colors::None && (!from || from->fg != to.fg)) {
        separate();
        append_color(out, to.fg, 30, colors);
    }
    if (colors != Colors::None && (!from || from->bg != to.bg)) {
        separate();
        append_color(out, to.bg, 40, colors);
    }
    out += 'm';
}
}  // namespace

Style style_for(const display::Attr& attr, Colors colors) {
    const auto fg = static_cast<std::uint8_t>(static_cast<unsigned>(attr.fg) & 15u);
    const auto bg = static_cast<std::uint8_t>(static_cast<unsigned>(attr.bg) & 15u);
    Style style;
    style.bold = (attr.flags & display::Bold) != 0;
    style.underline = (attr.flags & display::Underline) != 0;
    switch (colors) {
        case Colors::Palette256:
            style.fg = kVgaIn256[fg];
            style.bg = kVgaIn256[bg];
            break;
        case Colors::Sixteen:
            style.fg = static_cast<std::uint8_t>(kVgaToAnsi[fg & 7u] + (fg & 8u));
            style.bg = static_cast<std::uint8_t>(kVgaToAnsi[bg & 7u] + (bg & 8u));
            break;
        case Colors::Eight:
            return eight_colors(fg, bg, style);
        case Colors::None:
            return no_colors(fg, bg, style);
    }
    return style;
}

void append_style_change(std::string& out, const std::optional<Style>& from, const Style& to, Colors colors,
                         bool off_singly) {
    if (from && *from == to) return;
    const bool drops = from && ((from->bold && !to.bold) || (from->underline && !to.underline) ||
                                (from->reverse && !to.reverse));
    if (drops && !off_singly) {
        append_sgr(out, std::nullopt, to, colors);
        return;
    }
    const std::size_t start = out.size();
    append_sgr(out, from, to, colors);
    if (!from) return;
    std::string reset;
    append_sgr(reset, std::nullopt, to, colors);
    if (reset.size() < out.size() - start) out.replace(start, std::string::npos, reset);
}

}  // namespace pm::terminal
