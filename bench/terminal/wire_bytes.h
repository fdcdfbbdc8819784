// Bytes on the wire: what the editor and, where installed, its peers write to the terminal at
// start, for a full redraw, for a page down and per typed character, on several terminal types.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "bench/terminal/peers.h"
#include "bench/terminal/runs.h"

namespace bench {

struct WireBytes {
    std::size_t start = 0;      // until the first screen has settled
    std::size_t redraw = 0;     // Ctrl+L
    std::size_t page_down = 0;  // the Page Down key
    double per_key = 0;         // mean over a few typed letters
};

struct WireRow {
    std::string term;
    std::string program;  // its name as the table shows it
    WireBytes bytes;
};

// Each terminal type with the editor, then each peer found, on the settings' document.
std::vector<WireRow> measure_wire_bytes(const RunSettings& settings, const std::vector<Peer>& peers);

// The table, each editor figure held against the first peer's on the same terminal type.
void print_wire_bytes(std::ostream& out, const std::vector<WireRow>& rows);

}  // namespace bench
