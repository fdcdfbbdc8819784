// The time from the fork to the complete first screen of the editor, without a file and with
// the document, beside the one-screen program and the peers, all started in turn in each round.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bench/terminal/peers.h"
#include "bench/terminal/runs.h"

namespace bench {

struct StartTimes {
    std::vector<double> one_screen;  // microseconds, one a round
    std::vector<double> editor_empty;
    std::vector<double> editor_document;
    // Each installed peer without a file and with the document.
    struct PeerTimes {
        std::string name;
        std::vector<double> empty;
        std::vector<double> document;
    };
    std::vector<PeerTimes> peers;
};

StartTimes measure_start_times(const RunSettings& settings, const std::vector<Peer>& peers, int rounds);

}  // namespace bench
