// Writes a full-size sample document that tests and benchmarks load: code page 850, or with
// --utf8 UTF-8 dense with characters code page 850 lacks.
//   make_sample_document [--utf8] [--seed N] -o FILE
#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/common/compiler_main.h"
#include "tools/common/output_file.h"
#include "tools/sample_document/prose.h"
#include "tools/sample_document/utf8_prose.h"

namespace {

// Turns the command line into options and writes generated prose to the chosen file, German or
// UTF-8. The seed goes to the prose generator, and is 1 unless given. Parsing fills one Options
// object, which the writing step then reads.
struct Options {
    std::uint64_t seed = 1;
    bool utf8 = false;
    std::filesystem::path output;
};

bool parse_options(int argc, char** argv, Options& options) {
    int first = 1;
    // Recognised only as the first argument; further on it is refused as an unknown option.
    if (argc > 1 && std::string(argv[1]) == "--utf8") {
        options.utf8 = true;
        first = 2;
    }
    // Reads option and value in pairs; a repeated option overrides the earlier one.
    for (int i = first; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "-o") {
            options.output = argv[i + 1];
        } else if (arg == "--seed") {
            const auto seed = tools::option_number(argv[i + 1]);
            if (!seed) return false;
            options.seed = *seed;
        } else {
            return false;
        }
    }
    // An option without its value leaves an odd count: "-o" alone gives 1, so it fails. An output
    // file is required.
    return (argc - first) % 2 == 0 && !options.output.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const bool understood = parse_options(argc, argv, options);
    return tools::run_compiler(
        "make_sample_document", "make_sample_document [--utf8] [--seed N] -o FILE", understood, [&] {
            tools::write_output_file(options.output, options.utf8
                                                         ? sample_document::utf8_prose(options.seed)
                                                         : sample_document::german_prose(options.seed));
        });
}
