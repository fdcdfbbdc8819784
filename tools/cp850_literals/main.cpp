// The code page 850 converter of the application's sources: source -> a copy whose ordinary
// literals hold code page 850 bytes, with #line so that diagnostics name the source.
//   cp850_literals source -o copy
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/common/compiler_main.h"
#include "tools/common/output_file.h"
#include "tools/cp850_literals/literals.h"

namespace {

struct Options {
    std::filesystem::path source;
    std::filesystem::path output;
};

bool parse_options(int argc, char** argv, Options& options) {
    if (argc != 4 || std::string(argv[2]) != "-o") return false;
    options.source = argv[1];
    options.output = argv[3];
    return true;
}

std::string read_source(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The #line name of the source: its path with backslashes and quotes escaped.
std::string line_name(const std::string& path) {
    std::string name;
    for (char c : path) {
        if (c == '\\' || c == '"') name += '\\';
        name += c;
    }
    return name;
}

void convert(const Options& options) {
    const std::string path = options.source.string();
    tools::write_output_file(options.output, "#line 1 \"" + line_name(path) + "\"\n" +
                                                 cp850_literals::convert_literals(read_source(path), path));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool understood = parse_options(argc, argv, options);
    return tools::run_compiler("cp850_literals", "cp850_literals source -o copy", understood,
                               [&] { convert(options); });
}
