// The terminal benchmark: runs the built editor on the 64 KiB document and the one-screen
// program side by side in pseudo-terminals (80 x 25, TERM=xterm-256color), reading their
// output through libvterm, and prints median and 90th percentile of the start to the first
// complete screen, the echo of typed keys (time, processor time, writes and bytes), the output
// and wake-ups while idle, the peak resident memory and the proportional set size (the
// resident pages, each shared one divided among the processes that share it). The one-screen
// program's figures are the floor that the terminal, the kernel and the libraries cost any
// program on this machine; "editor less one screen" is what the editor adds to it. Then the
// start to the first screen alone, without a file and with the document, beside the one-screen
// program and nano and mg where they are installed, all started in turn. Then the
// bytes written at start, for a full redraw (Ctrl+L), a page down and per typed character, for
// TERM xterm-256color, linux and vt100, beside nano and mg where they are installed.
//
// Build and run (Release, no sanitizers, for figures):
//   cmake --preset bench
//   cmake --build build/bench --target morvex morvex_help one_screen morvex_terminal_bench
//   build/bench/bin/morvex_terminal_bench [--runs N] [--keys K] [--idle-ms MS]
//       [--editor PATH] [--baseline PATH] [--document PATH]
// The editor and the one-screen program are looked for beside this program; the document is
// the sample document the build writes. On a busy machine, run it under
// `chrt -f 10` (the programs inherit the policy) so that other work does not queue before them;
// the rows "waiting for a processor" show how much it did. Ends with 0 after printing the table,
// with 1 when a step does not come in time (the program under measurement is killed then).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/terminal/expected_screens.h"
#include "bench/terminal/report.h"
#include "bench/terminal/runs.h"
#include "bench/terminal/wire_bytes.h"
#include "tools/sample_document/sample_document.h"

namespace {

// The peers in their own default set-up (nano without the system's settings, which may lock
// files), each with what its first screen shows: nano its key help and mg its mode line.
const std::vector<bench::Peer> kPeers = {{"nano", {"--ignorercfiles"}, {"^X Exit"}, "New Buffer"},
                                         {"mg", {}, {"Mg: "}, "*scratch*"}};
// Starts are short, so they are measured more often than the whole runs.
constexpr int kStartsPerRun = 4;

struct Options {
    bench::RunSettings settings;
    int runs = 50;
};

int positive_number(std::string_view name, const char* text, int least) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < least || value > 1000000)
        throw std::invalid_argument(std::string(name) + " wants a whole number of at least " +
                                    std::to_string(least));
    return static_cast<int>(value);
}

Options parse_options(int argc, char** argv) {
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Options options;
    auto& s = options.settings;
    s.editor = (here / "morvex").string();
    s.baseline = (here / "one_screen").string();
    s.document = sample_document::path().string();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument("unknown or incomplete option " + std::string(arg));
        const char* value = argv[++i];
        if (arg == "--runs")
            options.runs = positive_number(arg, value, 1);
        else if (arg == "--keys")
            s.keys = positive_number(arg, value, 0);
        else if (arg == "--idle-ms")
            s.idle_ms = positive_number(arg, value, 1);
        else if (arg == "--editor")
            s.editor = value;
        else if (arg == "--baseline")
            s.baseline = value;
        else if (arg == "--document")
            s.document = value;
        else
            throw std::invalid_argument("unknown option " + std::string(arg));
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options = parse_options(argc, argv);
        auto& settings = options.settings;
        settings.document_lines = bench::read_document_lines(settings.document);
        for (const auto& program : {settings.editor, settings.baseline})
            if (!std::filesystem::exists(program))
                throw std::runtime_error(program + " does not exist; build it first");

        // One run of each first, so that files and libraries are in memory for all measured runs.
        bench::run_baseline(settings);
        bench::run_editor(settings);
        bench::Results results;
        for (int i = 0; i < options.runs; ++i) {
            std::cerr << "\rrun " << i + 1 << " of " << options.runs << std::flush;
            results.baseline.push_back(bench::run_baseline(settings));
            results.editor.push_back(bench::run_editor(settings));
        }
        std::cerr << "\r\n";
        bench::print_report(std::cout, settings, results);
        bench::print_start_times(std::cout,
                                 bench::measure_start_times(settings, kPeers, options.runs * kStartsPerRun));
        bench::print_wire_bytes(std::cout, bench::measure_wire_bytes(settings, kPeers));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "\nmorvex_terminal_bench: " << error.what() << "\n";
        return 1;
    }
}
