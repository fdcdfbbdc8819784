// Names between code page 850 and the host's UTF-8, and the start-up arguments converted.
#include "pm/base/host_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base.h"

namespace {

// Host names, written as UTF-8 bytes; the literals of the program's names are code page 850.
const std::string kUebersichtUtf8 = "\xC3\x9C" "bersicht.txt";
const std::string kGroesseUtf8 = "Gr\xC3\xB6\xC3\x9F" "e";
const std::string kJapaneseUtf8 = "\xE6\x97\xA5\xE6\x9C\xAC.txt";

TEST(HostNames, ProgramNamesAndHostNamesCorrespond) {
    const struct {
        std::string program;
        std::string host;
    } cases[] = {
        {"Übersicht.txt", kUebersichtUtf8},
        {"Größe", kGroesseUtf8},
        {"brief.txt", "brief.txt"},
        {"C:\\Büro/Maße", "C:\\B\xC3\xBCro/Ma\xC3\x9F" "e"},
        {"a\x01" "b\x7F", "a\x01" "b\x7F"},  // control bytes stay bytes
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
        "\x9A" "bersicht.txt",     // a code page 850 byte, not UTF-8
        "abc\xC3",                 // cut off
        "\xC0\xAF",                // overlong "/"
        "\xED\xA0\x80",            // a surrogate
        kJapaneseUtf8,             // characters code page 850 lacks
        "5 \xE2\x82\xAC.txt",      // the euro sign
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
    Arguments args({"morvex", kUebersichtUtf8, "Gr\xC3\xB6\xC3\x9F" "e/brief.txt", "plain"});
    EXPECT_EQ(DosArgumentsToCodePage(4, args.pointers.data()), NO_ERROR);
    EXPECT_EQ(args.at(0), "morvex");
    EXPECT_EQ(args.at(1), "Übersicht.txt");
    EXPECT_EQ(args.at(2), "Größe/brief.txt");
    EXPECT_EQ(args.at(3), "plain");
}

TEST(StartArguments, AnArgumentWithoutACodePage850FormStaysAsGiven) {
    Arguments args({"morvex", kJapaneseUtf8, "\x9A" "bersicht.txt", kUebersichtUtf8});
    EXPECT_EQ(DosArgumentsToCodePage(4, args.pointers.data()), ERROR_INVALID_NAME);
    EXPECT_EQ(args.at(1), kJapaneseUtf8);
    EXPECT_EQ(args.at(2), "\x9A" "bersicht.txt");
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
