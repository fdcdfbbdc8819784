// Counting what the programs write, step by step, until their output has settled.
#include "bench/terminal/wire_bytes.h"

#include <cstdio>

#include "bench/terminal/terminal_program.h"

namespace bench {
namespace {

constexpr const char* kTerminalTypes[] = {"xterm-256color", "linux", "vt100"};
// Output has settled when nothing more came for this long (longer than the editor's status
// line refresh after a key).
constexpr auto kQuiet = std::chrono::milliseconds(400);
constexpr int kTypedKeys = 3;

// The bytes of everything the program writes from now until it has settled.
std::size_t settled_output(TerminalProgram& program) {
    std::size_t total = 0;
    // Each window that brought output is followed by a fresh one, and only a silent window ends
    // the loop. Reads of 100, 20 and 0 bytes return 120.
    for (;;) {
        const Awaited read = program.collect_for(kQuiet);
        if (read.bytes == 0) return total;
        total += read.bytes;
    }
}

std::size_t after_keys(TerminalProgram& program, std::string_view keys) {
    // The step before has read until silence, so what is counted from here on is put down to these
    // keys.
    program.child().send(keys);
    return settled_output(program);
}

WireBytes measure(const std::vector<std::string>& argv, const std::string& term,
                  const RunSettings& settings) {
    TerminalProgram program(argv, settings.cols, settings.rows, term);
    WireBytes bytes;
    bytes.start = settled_output(program);
    bytes.redraw = after_keys(program, "\x0c");
    bytes.page_down = after_keys(program, "\x1b[6~");
    std::size_t typed = 0;
    // Types k, l and m, each settled before the next is sent, so their outputs are not merged into
    // one update.
    for (int i = 0; i < kTypedKeys; ++i)
        typed += after_keys(program, std::string(1, static_cast<char>('k' + i)));
    // The cast keeps the fraction: 31 bytes for 3 keys give 10.33.
    bytes.per_key = static_cast<double>(typed) / kTypedKeys;
    return bytes;
}

}  // namespace

std::vector<WireRow> measure_wire_bytes(const RunSettings& settings, const std::vector<Peer>& peers) {
    std::vector<WireRow> rows;
    for (const char* term : kTerminalTypes) {
        // The editor's row comes first for each terminal type; print_wire_bytes takes it as the
        // start of a new group.
        rows.push_back({term, "editor", measure({settings.editor, settings.document}, term, settings)});
        for (const Peer& peer : peers) {
            // A peer without a command gets no row, so a group may hold the editor alone.
            if (const auto argv = peer_command(peer, settings.document))
                rows.push_back({term, peer.name, measure(*argv, term, settings)});
        }
    }
    return rows;
}

void print_wire_bytes(std::ostream& out, const std::vector<WireRow>& rows) {
    char line[200];
    // The 13 characters of the heading and 19 of padding match the 2 spaces and 30-character label
    // of the rows below.
    std::snprintf(line, sizeof line, "\nbytes written%-19s %8s %8s %9s %8s\n", "", "start", "redraw",
                  "page down", "per key");
    out << line;
    const WireRow* editor = nullptr;
    const WireRow* peer = nullptr;
    // Empty when the group has no peer, which leaves a blank line. Otherwise all four figures must
    // be no larger than the peer's; equal ones count as met.
    const auto verdict = [&] {
        if (!editor || !peer) return std::string();
        const WireBytes& e = editor->bytes;
        const WireBytes& p = peer->bytes;
        const bool met = e.start <= p.start && e.redraw <= p.redraw && e.page_down <= p.page_down &&
                         e.per_key <= p.per_key;
        return std::string(met ? "  met: " : "  missed: ") + "editor <= " + peer->program;
    };
    for (const WireRow& row : rows) {
        if (row.program == "editor") {
            // A new editor row closes the group before it, so that verdict is printed before the
            // pointers move on.
            if (editor) out << verdict() << '\n';
            editor = &row;
            peer = nullptr;
        } else if (!peer) {
            // Later peers of the group are printed but not compared.
            peer = &row;
        }
        const std::string label = row.term + ", " + row.program;
        std::snprintf(line, sizeof line, "  %-30s %8zu %8zu %9zu %8.1f\n", label.c_str(), row.bytes.start,
                      row.bytes.redraw, row.bytes.page_down, row.bytes.per_key);
        out << line;
    }
    // No editor row follows the last group, so its verdict is printed here.
    if (editor) out << verdict() << '\n';
}

}  // namespace bench
