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
        {"C:\\Büro/Maße", utf8(u8"C:\\Büro/Maße")},
        {"a\001b\177", "a\001b\177"},  // control bytes stay bytes
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pm::host_name_of(c.program), c.host) << c.program;
        EXPECT_EQ(pm::program_name_of(c.host), c.program) << c.program;
    }
}

TEST(HostNames, EveryByteComesBackFromItsHostForm) {
    for (int byte = 1; byte <= 0xFF; ++byte) {
        const std::string name = "x" + std::string(1, static_cast<char>(byte)) + "y";
        EXPECT_EQ(pm::program_name_of(pm::host_name_of(name)), name) << "byte 0x" << std::hex << byte;
    }
}

TEST(HostNames, HostNamesWithoutAProgramFormHaveNone) {
    const std::string cases[] = {
        kRawCp850,
        "abc\xC3",          // cut off
        "\xC0\xAF",         // overlong "/"
        "\xED\xA0\x80",     // a surrogate
        kJapaneseUtf8,      // characters code page 850 lacks
        utf8(u8"5 €.txt"),  // the euro sign
        "\xFF",
    };
    for (const auto& host : cases) EXPECT_EQ(pm::program_name_of(host), std::nullopt) << host;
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

TEST(StartArguments, BecomeCodePage850InPlace) {
    Arguments args({"morvex", kUebersichtUtf8, utf8(u8"Größe/brief.txt"), "plain"});
    EXPECT_EQ(DosArgumentsToCodePage(4, args.pointers.data()), NO_ERROR);
    EXPECT_EQ(args.at(0), "morvex");
    EXPECT_EQ(args.at(1), "Übersicht.txt");
    EXPECT_EQ(args.at(2), "Größe/brief.txt");
    EXPECT_EQ(args.at(3), "plain");
}

TEST(StartArguments, AnArgumentWithoutACodePage850FormStaysAsGiven) {
    Arguments args({"morvex", kJapaneseUtf8, kRawCp850, kUebersichtUtf8});
    EXPECT_EQ(DosArgumentsToCodePage(4, args.pointers.data()), ERROR_INVALID_NAME);
    EXPECT_EQ(args.at(1), kJapaneseUtf8);
    EXPECT_EQ(args.at(2), kRawCp850);
    EXPECT_EQ(args.at(3), "Übersicht.txt");  // the others are still converted
}

TEST(StartArguments, NoArgumentsAndMissingVectors) {
    EXPECT_EQ(DosArgumentsToCodePage(0, nullptr), NO_ERROR);
    EXPECT_EQ(DosArgumentsToCodePage(1, nullptr), ERROR_INVALID_PARAMETER);
    char* none[] = {nullptr};
    EXPECT_EQ(DosArgumentsToCodePage(1, none), NO_ERROR);
    EXPECT_EQ(DosArgumentsToCodePage(-1, none), ERROR_INVALID_PARAMETER);
}

}  // namespace
