// The input parser gives the same events for bytes read whole or split anywhere: a table of
// inputs that once broke the rule, the fuzz target's seed corpus, and a bounded number of
// inputs put together from its dictionary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/parser_split_rule.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_files.h"

namespace {

using test_support::split_rule_violation;

const std::filesystem::path kFuzzFolder = source_root() / "fuzz";

TEST(SplitRule, Table) {
    const std::string cases[] = {
        "\x1b[" + std::string(70, '1') + "~",        // longer than the parser takes
        "\x1b[" + std::string(61, '1') + "~x",       // just within it
        "\x1b[" + std::string(62, '1') + "~x",       // just beyond it
        "\x1bO" + std::string(70, '2') + "Q",        // an overlong SS3
        "\x1b[200~ab\x1b[201~c",                     // a paste and its end marker
        "\x1b[200~\x1b[20\x1b[201~",                 // a marker's beginning inside a paste
        "\x1b\x1b[A\x1b\x1bx",                       // Alt with a sequence, Esc then Alt+x
        "\x1bO1;3S\x1bOz\x1b[x\x1b[\x1b[B",          // SS3 with modifiers, Alt+O and Alt+[
        "\x1b[M !!\x1b[<0;1;1M",                     // X10 and SGR mouse reports
        "\xc3\xa4\xe2\x94\x80\xf0\x9f\x98\x80\xc3",  // characters, one unfinished
        "\x1b\t\x1b[Z\t",                            // the Linux console's Shift+Tab
        "\x1b[1;\r\x1b[12\x1b[A",                    // sequences broken off
    };
    for (const auto& input : cases) {
        const auto violation = split_rule_violation(input);
        EXPECT_FALSE(violation) << *violation;
    }
}

TEST(SplitRule, SeedCorpus) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFuzzFolder / "corpus" / "input_parser")) {
        const auto violation = split_rule_violation(test_support::read_file(entry.path()).value_or(""));
        EXPECT_FALSE(violation) << entry.path().filename() << ": " << *violation;
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

// The dictionary's entries (name="bytes" with \xNN escapes).
std::vector<std::string> dictionary() {
    std::ifstream file(kFuzzFolder / "input_parser.dict");
    std::vector<std::string> entries;
    for (std::string line; std::getline(file, line);) {
        const auto open = line.find('"');
        const auto close = line.rfind('"');
        if (line.starts_with('#') || open == std::string::npos || close <= open) continue;
        std::string entry;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 3 < close && line[i + 1] == 'x') {
                entry += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                entry += line[i];
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

TEST(SplitRule, InputsFromTheDictionary) {
    const auto tokens = dictionary();
    ASSERT_FALSE(tokens.empty());
    std::mt19937 random(20261224);  // fixed: the same inputs on every run
    std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(1, 8);
    for (int n = 0; n < 5000; ++n) {
        std::string input;
        for (int pieces = length(random); pieces > 0; --pieces) {
            if (byte(random) < 64) {
                input += static_cast<char>(byte(random));
            } else {
                input += tokens[pick(random)];
            }
        }
        const auto violation = split_rule_violation(input);
        ASSERT_FALSE(violation) << *violation;
    }
}

}  // namespace
