// Starting each program on its own pseudo-terminal until its first screen is complete; the
// program is killed then.
#include "bench/terminal/start_times.h"

#include <filesystem>

#include "bench/terminal/expected_screens.h"
#include "bench/terminal/run_steps.h"
#include "bench/terminal/terminal_program.h"

namespace bench {
namespace {

struct StartCase {
    std::vector<std::string> argv;
    ScreenPredicate first_screen;
    std::vector<double>* times;
};

double start_us(const RunSettings& settings, const StartCase& start) {
    TerminalProgram program(start.argv, settings.cols, settings.rows);
    const Awaited shown = program.await(start.first_screen, std::chrono::seconds(5), "complete first screen");
    return microseconds(shown.at - program.child().started());
}

// The peer's first screens show its texts, its name for the text and, with the document, as
// many of the document's first lines as any of them fits in the rows its bars leave.
std::vector<StartCase> peer_cases(const RunSettings& settings, const Peer& peer,
                                  StartTimes::PeerTimes& times) {
    const auto empty = peer_command(peer, "");
    const auto document = peer_command(peer, settings.document);
    if (!empty || !document) return {};
    std::vector<std::string> empty_texts = peer.shown;
    empty_texts.push_back(peer.empty_name);
    std::vector<std::string> document_texts = peer.shown;
    document_texts.push_back(std::filesystem::path(settings.document).filename().string());
    const auto line_count = static_cast<std::size_t>(settings.rows - 6);
    return {{*empty, shows_all(empty_texts, {}, 0), &times.empty},
            {*document, shows_all(document_texts, settings.document_lines, line_count), &times.document}};
}

}  // namespace

StartTimes measure_start_times(const RunSettings& settings, const std::vector<Peer>& peers, int rounds) {
    StartTimes times;
    times.peers.reserve(peers.size());
    std::vector<StartCase> cases = {
        {{settings.baseline}, one_screen_first_screen(), &times.one_screen},
        {{settings.editor}, editor_empty_screen(), &times.editor_empty},
        {{settings.editor, settings.document},
         editor_first_screen(settings.document_lines),
         &times.editor_document},
    };
    for (const Peer& peer : peers) {
        times.peers.push_back({peer.name, {}, {}});
        const auto more = peer_cases(settings, peer, times.peers.back());
        if (more.empty()) times.peers.pop_back();
        cases.insert(cases.end(), more.begin(), more.end());
    }
    // One start of each first, so that files and libraries are in memory for all measured ones.
    for (const StartCase& start : cases) start_us(settings, start);
    for (int round = 0; round < rounds; ++round)
        for (const StartCase& start : cases) start.times->push_back(start_us(settings, start));
    return times;
}

}  // namespace bench
