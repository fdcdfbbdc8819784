// Writes the full-size sample document that tests and benchmarks load.
//   make_sample_document [--seed N] -o FILE
#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/common/compiler_main.h"
#include "tools/common/output_file.h"
#include "tools/sample_document/prose.h"

namespace {

// Turns the command line into an Options, then gives run_compiler the parse result and a callback
// that makes the prose from the seed and writes it out.
struct Options {
    std::uint64_t seed = 1;
    std::filesystem::path output;
};

bool parse_options(int argc, char** argv, Options& options) {
    // Takes flag and value together; a last argument without a partner is not looked at here.
    for (int i = 1; i + 1 < argc; i += 2) {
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
    // argc counts the program name, so whole pairs make it odd: "-o f" gives 3, "-o f --seed"
    // gives 4 and is refused.
    return argc % 2 == 1 && !options.output.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const bool understood = parse_options(argc, argv, options);
    // After a failed parse options may be half filled, so understood must go along with the
    // callback.
    return tools::run_compiler(
        "make_sample_document", "make_sample_document [--seed N] -o FILE", understood,
        [&] { tools::write_output_file(options.output, sample_document::german_prose(options.seed)); });
}
