// Names between the program and the host: code page 850 inside, the host's own bytes in every
// host call, with stand-ins for what code page 850 cannot show.
#include "pm/base/host_names.h"

#include <cstdint>
#include <optional>

namespace pm {
namespace {

bool single_byte(Charset charset) {
    return charset == Charset::Latin1 || charset == Charset::Latin9;
}

// The set names are in: the locale's, read once; UTF-8 unless it is an 8-bit set of ours.
Charset names_charset() {
    static const Charset charset = [] {
        const Charset locale = locale_charset();
        return single_byte(locale) ? locale : Charset::Utf8;
    }();
    return charset;
}

}  // namespace

std::string host_name_of(std::string_view name) {
    return host_name_of(name, names_charset());
}

std::string host_name_of(std::string_view name, Charset charset) {
    if (!single_byte(charset)) return utf8_of_program_text(name, StandInUse::Names);
    std::string host;
    host.reserve(name.size());
    while (!name.empty()) {
        const ProgramChar next = program_char_at(name, StandInUse::Names);
        name.remove_prefix(next.length);
        const std::optional<std::uint8_t> byte =
            next.ch < 0x80 ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(next.ch))
                           : single_byte_of(charset, next.ch);
        if (byte)
            host += static_cast<char>(*byte);
        else
            append_host_utf8(host, next.ch);
    }
    return host;
}

std::string program_name_of(std::string_view host_name) {
    return program_name_of(host_name, names_charset());
}

std::string program_name_of(std::string_view host_name, Charset charset) {
    if (!single_byte(charset)) return program_text_of_utf8(host_name, StandInUse::Names);
    std::string name;
    name.reserve(host_name.size());
    for (char c : host_name) {
        const auto byte = static_cast<std::uint8_t>(c);
        const std::optional<char32_t> ch = single_byte_char(charset, byte);
        append_program_char(name, ch ? *ch : raw_byte_char(byte), StandInUse::Names);
    }
    return name;
}

}  // namespace pm
