// The help compiler: help source files -> the help library MORVEX.HLP.
//   hlpc source... -o MORVEX.HLP [--require-file panels.txt] [--require number]...
// It refuses a source that lacks a required panel, defines a panel twice or links to a panel
// that does not exist.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "tools/common/compiler_main.h"
#include "tools/common/output_file.h"
#include "tools/hlpc/help_source.h"
#include "tools/hlpc/library_writer.h"

namespace {

// Turns a command line into one library file. parse_options fills an Options, and main hands its
// verdict to run_compiler together with a callback that runs compile on it. compile gathers the
// panels of all sources before it links, sorts and checks them, and the output is written as the
// last step, so a failure before that leaves the output path untouched.
struct Options {
    std::vector<std::filesystem::path> sources;
    std::filesystem::path output;
    std::set<unsigned> required;
};

bool add_required(const std::string& text, std::set<unsigned>& required) {
    const auto n = tools::option_number(text);
    // Panel numbers are stored in 16 bits and 0 is refused, so 1 to 65535 is the accepted range.
    if (!n || *n == 0 || *n > 65535) return false;
    required.insert(static_cast<unsigned>(*n));
    return true;
}

bool read_required_file(const std::filesystem::path& path, std::set<unsigned>& required) {
    std::ifstream in(path);
    std::string word;
    if (!in) return false;
    // Numbers may be separated by any white space. The first bad word ends the reading, while an
    // empty file succeeds and requires nothing.
    while (in >> word)
        if (!add_required(word, required)) return false;
    return true;
}

bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option standing last has no value; it then matches none of the option branches and,
        // as it starts with '-', makes the whole command line invalid.
        bool has_value = i + 1 < argc;
        if (arg == "-o" && has_value)
            options.output = argv[++i];
        else if (arg == "--require" && has_value) {
            if (!add_required(argv[++i], options.required)) return false;
        } else if (arg == "--require-file" && has_value) {
            if (!read_required_file(argv[++i], options.required)) {
                std::cerr << "hlpc: cannot read the required panels from " << argv[i] << "\n";
                return false;
            }
        } else if (!arg.empty() && arg[0] != '-')
            options.sources.push_back(arg);
        else
            return false;
    }
    return !options.sources.empty() && !options.output.empty();
}

// Reads the help sources, links their panels and writes the library, refusing one that lacks a
// required panel.
void compile(const Options& options) {
    std::vector<hlpc::SourcePanel> source;
    for (const auto& path : options.sources) {
        auto panels = hlpc::read_help_source(path);
        source.insert(source.end(), std::make_move_iterator(panels.begin()),
                      std::make_move_iterator(panels.end()));
    }
    // Links are resolved over all sources at once, so this must wait until every file is read, and
    // it must come before the panels are moved out of source below.
    hlpc::resolve_links(source);
    std::vector<pm::help::Panel> panels;
    for (auto& p : source) panels.push_back(std::move(p.panel));
    // write_library expects ascending numbers, whatever the order of the sources.
    std::sort(panels.begin(), panels.end(), [](const auto& a, const auto& b) { return a.number < b.number; });

    // All absent numbers are collected first, so that one message names them all.
    std::string missing;
    for (unsigned n : options.required)
        if (std::none_of(panels.begin(), panels.end(), [n](const auto& p) { return p.number == n; }))
            missing += " " + std::to_string(n);
    if (!missing.empty()) throw std::runtime_error("the help source lacks the required panels" + missing);

    tools::write_output_file(options.output, hlpc::write_library(panels));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool understood = parse_options(argc, argv, options);
    return tools::run_compiler(
        "hlpc", "hlpc source... -o MORVEX.HLP [--require-file panels.txt] [--require number]...", understood,
        [&] { compile(options); });
}
