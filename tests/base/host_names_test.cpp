// Names between code page 850 and the host's UTF-8, and the start-up arguments converted.
#include "pm/base/host_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base.h"
#include "tests/base/utf8_text.h"

namespace {

using test_files::utf8;

// Host names in UTF-8; the plain literals, the program's names, are code page 850.
const std::string kUebersichtUtf8 = utf8(u8"Übersicht.txt");
const std::string kJapaneseUtf8 = utf8(u8"日本.txt");
const std::string kRawCp850 = "\232bersicht.txt";  // "Übersicht.txt" in code page 850: not UTF-8

TEST(HostNames, ProgramNamesAndHostNamesCorrespond) {
    const struct {
        std::string program;
        std::string host;
    } cases[] = {
        {"Übersicht.txt", kUebersichtUtf8},
        {"Größe", utf8(u8"Größe")},
        {"brief.txt", "brief.txt"},
        {"a\001b\177", "a\001b\177"},  // control bytes stay bytes
        {"", ""},
        // What code page 850 lacks stands as "¤" and its UTF-16 units.
        {"¤20ACuro.txt", utf8(u8"€uro.txt")},
        {"¤0141ód¤017A.txt", utf8(u8"Łódź.txt")},
        {"¤65E5¤672C.txt", kJapaneseUtf8},
        {"¤D83D¤DE00", utf8(u8"\U0001F600")},  // beyond 16 bits: two units
        {"¤0085", utf8(u8"\u0085")},           // a C1 control character
        // Bytes that are not UTF-8 stand as 0xDC00 plus the byte.
        {"¤DC9Abersicht.txt", kRawCp850},
        {"abc¤DCC3", "abc\xC3"},              // cut off
        {"¤DCC0¤DCAF", "\xC0\xAF"},           // overlong "/"
        {"¤DCED¤DCA0¤DC80", "\xED\xA0\x80"},  // a surrogate
        {"¤DCE2¤DC82A",
         "\xE2\x82"
         "A"},  // broken off by a plain character
        {"Gr¤DCF6¤DCDFe.txt",
         "Gr\xF6\xDF"
         "e.txt"},  // Latin-1
        // The stand-in's own sign and the backslash, a separator inside, are always coded.
        {"5¤00A4.txt", utf8(u8"5¤.txt")},
        {"a¤005Cb", "a\\b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pm::program_name_of(c.host), c.program) << c.program;
        EXPECT_EQ(pm::host_name_of(c.program), c.host) << c.program;
    }
}

TEST(HostNames, EveryHostNameComesBackFromItsProgramForm) {
    for (int first = 1; first <= 0xFF; ++first) {
        for (int second = 0x80; second <= 0xFF; ++second) {
            const std::string host = {'x', static_cast<char>(first), static_cast<char>(second), '0'};
            ASSERT_EQ(pm::host_name_of(pm::program_name_of(host)), host)
                << std::hex << "bytes 0x" << first << " 0x" << second;
        }
    }
}

// Everything but the stand-in's sign and the backslash, typed or listed, is itself.
TEST(HostNames, EveryOtherCodePage850ByteComesBackFromItsHostForm) {
    for (int byte = 1; byte <= 0xFF; ++byte) {
        if (byte == static_cast<unsigned char>(pm::kStandIn) || byte == '\\') continue;
        const std::string name = "x" + std::string(1, static_cast<char>(byte)) + "y";
        EXPECT_EQ(pm::program_name_of(pm::host_name_of(name)), name) << "byte 0x" << std::hex << byte;
    }
}

// A "¤" that begins no stand-in the program would write is a typed character, converted as ever.
TEST(HostNames, TextThatIsNoStandInIsTakenAsTyped) {
    const struct {
        std::string typed;
        std::string host;
    } cases[] = {
        {"¤", utf8(u8"¤")},
        {"¤20A", utf8(u8"¤20A")},                    // too short
        {"¤20G0", utf8(u8"¤20G0")},                  // not hex
        {"¤00E4", utf8(u8"¤00E4")},                  // "ä", which code page 850 has
        {"¤DC41", utf8(u8"¤DC41")},                  // a byte below 0x80 is always UTF-8
        {"¤D83Dx", utf8(u8"¤D83Dx")},                // half of a pair
        {"¤DE00", utf8(u8"¤DE00")},                  // the other half alone
        {"¤002F", utf8(u8"¤002F")},                  // never a separator
        {"¤20ac¤d83d¤de00", utf8(u8"€\U0001F600")},  // small hex digits are taken too
    };
    for (const auto& c : cases) EXPECT_EQ(pm::host_name_of(c.typed), c.host) << c.typed;
}

// In a Latin-1 or Latin-9 locale names are the set's bytes: listed as their characters, typed
// names created with the set's bytes.
TEST(HostNames, EightBitLocalesNameFilesInTheirOwnSet) {
    const struct {
        pm::Charset charset;
        std::string program;
        std::string host;
    } cases[] = {
        {pm::Charset::Latin1, "grün.txt", "gr\xFCn.txt"},
        {pm::Charset::Latin1, "Müß.txt", "M\xFC\xDF.txt"},
        {pm::Charset::Latin1, "5¤00A4", "5\xA4"},  // the stand-in's sign, coded as ever
        {pm::Charset::Latin1, "a¤DC85b",
         "a\x85"
         "b"},                                           // a C1 byte has no character
        {pm::Charset::Latin9, "¤20AC.txt", "\xA4.txt"},  // the euro sign is Latin-9's 0xA4
        {pm::Charset::Latin9, "¤0160ar",
         "\xA6"
         "ar"},  // Š
        {pm::Charset::Latin1, "a¤005Cb", "a\\b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pm::program_name_of(c.host, c.charset), c.program) << c.program;
        EXPECT_EQ(pm::host_name_of(c.program, c.charset), c.host) << c.program;
    }
    // What the set lacks is written in UTF-8; every byte comes back from its program form.
    const std::string l_with_stroke = utf8(u8"Ł.txt");
    EXPECT_EQ(pm::host_name_of("¤0141.txt", pm::Charset::Latin1), l_with_stroke);
    for (const pm::Charset charset : {pm::Charset::Latin1, pm::Charset::Latin9}) {
        for (int byte = 1; byte <= 0xFF; ++byte) {
            const std::string host = {'x', static_cast<char>(byte), 'y'};
            EXPECT_EQ(pm::host_name_of(pm::program_name_of(host, charset), charset), host)
                << std::hex << byte;
        }
    }
}

// Arguments as the host gives them: writable copies, as a process's start-up has them.
struct Arguments {
    explicit Arguments(std::vector<std::string> given) : storage(std::move(given)) {
        for (auto& s : storage) pointers.push_back(s.data());
    }
    std::string at(std::size_t i) const { return pointers[i]; }
    std::vector<std::string> storage;
    std::vector<char*> pointers;
};

TEST(StartArguments, BecomeTheirProgramForms) {
    Arguments args({"morvex", kUebersichtUtf8, utf8(u8"Größe/brief.txt"), "plain", kJapaneseUtf8, kRawCp850});
    EXPECT_EQ(DosArgumentsToCodePage(6, args.pointers.data()), NO_ERROR);
    EXPECT_EQ(args.at(0), "morvex");
    EXPECT_EQ(args.at(1), "Übersicht.txt");
    EXPECT_EQ(args.at(2), "Größe/brief.txt");
    EXPECT_EQ(args.at(3), "plain");
    EXPECT_EQ(args.at(4), "¤65E5¤672C.txt");  // longer than the host's bytes
    EXPECT_EQ(args.at(5), "¤DC9Abersicht.txt");
    EXPECT_EQ(args.storage[4], kJapaneseUtf8);  // the host's own arguments stay as they were
}

TEST(StartArguments, NoArgumentsAndMissingVectors) {
    EXPECT_EQ(DosArgumentsToCodePage(0, nullptr), NO_ERROR);
    EXPECT_EQ(DosArgumentsToCodePage(1, nullptr), ERROR_INVALID_PARAMETER);
    char* none[] = {nullptr};
    EXPECT_EQ(DosArgumentsToCodePage(1, none), NO_ERROR);
    EXPECT_EQ(DosArgumentsToCodePage(-1, none), ERROR_INVALID_PARAMETER);
}

}  // namespace
