// Names between the program and the host: code page 850 inside, the host's own bytes in every
// host call, with stand-ins for what code page 850 cannot show.
#include "pm/base/host_names.h"

#include <cstdint>
#include <optional>

#include "pm/formats/cp850.h"

namespace pm {
namespace {

constexpr std::size_t kUnitLength = 5;  // the stand-in and four hex digits
constexpr char32_t kRawByteBase = 0xDC00;
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kSurrogatesEnd = 0xE000;

bool is_high_surrogate(char32_t unit) {
    return unit >= kHighSurrogates && unit < kLowSurrogates;
}
bool is_low_surrogate(char32_t unit) {
    return unit >= kLowSurrogates && unit < kSurrogatesEnd;
}

// Characters that always stand as their code: the stand-in itself and the separator.
bool always_coded(char32_t ch) {
    return ch == cp850_to_unicode(static_cast<std::uint8_t>(kStandIn)) || ch == '\\';
}

void append_unit(std::string& out, char32_t unit) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kStandIn;
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(unit >> shift) & 0xF];
}

void append_coded(std::string& out, char32_t ch) {
    if (ch < 0x10000) {
        append_unit(out, ch);
        return;
    }
    ch -= 0x10000;
    append_unit(out, kHighSurrogates + (ch >> 10));
    append_unit(out, kLowSurrogates + (ch & 0x3FF));
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The UTF-16 unit of a stand-in at the start of a name, if one stands there.
std::optional<char32_t> unit_at(std::string_view name) {
    if (name.size() < kUnitLength || name[0] != kStandIn) return std::nullopt;
    char32_t unit = 0;
    for (char c : name.substr(1, kUnitLength - 1)) {
        const int digit = hex_value(c);
        if (digit < 0) return std::nullopt;
        unit = unit << 4 | static_cast<char32_t>(digit);
    }
    return unit;
}

// Takes back the stand-in at the start of a name; answers the characters it took, 0 when none
// stands there (a "¤" that begins no stand-in is the character itself).
std::size_t take_stand_in(std::string_view name, std::string& host) {
    const std::optional<char32_t> unit = unit_at(name);
    if (!unit) return 0;
    if (is_high_surrogate(*unit)) {
        const std::optional<char32_t> low = unit_at(name.substr(kUnitLength));
        if (!low || !is_low_surrogate(*low)) return 0;
        append_utf8(host, 0x10000 + ((*unit - kHighSurrogates) << 10) + (*low - kLowSurrogates));
        return 2 * kUnitLength;
    }
    if (*unit >= kRawByteBase + 0x80 && *unit <= kRawByteBase + 0xFF) {
        host += static_cast<char>(*unit - kRawByteBase);
        return kUnitLength;
    }
    // Only what program_name_of codes: a character code page 850 shows is written as itself.
    const bool shown = unicode_to_cp850(*unit).has_value() && !always_coded(*unit);
    if (is_low_surrogate(*unit) || shown) return 0;
    append_utf8(host, *unit);
    return kUnitLength;
}

}  // namespace

std::string host_name_of(std::string_view name) {
    std::string host;
    host.reserve(name.size() + name.size() / 4);
    while (!name.empty()) {
        std::size_t taken = take_stand_in(name, host);
        if (taken == 0) {
            append_utf8(host, cp850_to_unicode(static_cast<std::uint8_t>(name[0])));
            taken = 1;
        }
        name.remove_prefix(taken);
    }
    return host;
}

std::string program_name_of(std::string_view host_name) {
    std::string name;
    name.reserve(host_name.size());
    while (!host_name.empty()) {
        const Utf8Step step = decode_utf8(host_name);
        // A byte sequence that is not UTF-8, also one cut off at the end, stands byte by byte.
        const std::size_t length =
            step.status == Utf8Step::Status::Incomplete ? host_name.size() : step.length;
        const std::optional<std::uint8_t> byte =
            step.status == Utf8Step::Status::Char ? unicode_to_cp850(step.code_point) : std::nullopt;
        if (step.status != Utf8Step::Status::Char) {
            for (char raw : host_name.substr(0, length))
                append_unit(name, kRawByteBase + static_cast<std::uint8_t>(raw));
        } else if (byte && !always_coded(step.code_point)) {
            name += static_cast<char>(*byte);
        } else {
            append_coded(name, step.code_point);
        }
        host_name.remove_prefix(length);
    }
    return name;
}

}  // namespace pm
