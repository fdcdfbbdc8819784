// Summing up the runs into rows and printing them.
#include "bench/terminal/report.h"

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "bench/terminal/statistics.h"

namespace bench {
namespace {

// Turns the measured runs into a table of median, 90th percentile, budget and verdict. The add_
// functions pick one figure out of each run or key sample with a small function and append rows to
// a RowTable; print_rows then sums up each row's values and prints it. Values stay in the order
// they were measured until then, since the editor's and the other program's are subtracted index
// by index. Budgets are set in the code beside the measure they belong to, on the editor's own
// value or on its difference from another program.
struct Budget {
    enum class Kind { Below, AtMost, Exactly };
    Kind kind;
    double limit;

    // The limit itself keeps AtMost but not Below: 100 misses "< 100" and keeps "<= 100". Exactly
    // compares doubles with ==, which suits the counts it is used for here, whole numbers.
    bool holds(double value) const {
        switch (kind) {
            case Kind::Below:
                return value < limit;
            case Kind::AtMost:
                return value <= limit;
            case Kind::Exactly:
                return value == limit;
        }
        return false;
    }
    std::string text() const {
        char buffer[32];
        const char* op = kind == Kind::Below ? "<" : kind == Kind::AtMost ? "<=" : "=";
        std::snprintf(buffer, sizeof buffer, "%s %g", op, limit);
        return buffer;
    }
};

struct Row {
    std::string label;
    std::vector<double> values;
    std::optional<Budget> budget;
};

using RunValue = std::function<double(const Run&)>;
using KeyValue = std::function<double(const KeySample&)>;

// One value for each run, in run order, so that index i of both programs' lists belongs to the
// same run number.
std::vector<double> per_run(const std::vector<Run>& runs, const RunValue& value) {
    std::vector<double> out;
    for (const auto& run : runs) out.push_back(value(run));
    return out;
}

// The keys of all runs in one list, run after run: 3 runs of 50 keys give 150 values that weigh
// the same. Two such lists line up index by index only when their runs hold equally many keys.
std::vector<double> per_key(const std::vector<Run>& runs, const KeyValue& value) {
    std::vector<double> out;
    for (const auto& run : runs)
        for (const auto& key : run.keys) out.push_back(value(key));
    return out;
}

// Each editor value less the one-screen value measured beside it.
std::vector<double> differences(const std::vector<double>& editor, const std::vector<double>& baseline) {
    std::vector<double> out;
    // Values without a partner are left out: {900, 1200} less {700, 800, 650} gives {200, 400}.
    // The pairs are subtracted before summing up, so the row shows the median of the differences,
    // not the difference of the medians.
    for (std::size_t i = 0; i < editor.size() && i < baseline.size(); ++i)
        out.push_back(editor[i] - baseline[i]);
    return out;
}

// The rows of one measure under its heading: the editor, the one-screen program and, when
// wanted, their difference.
void add_pair(std::vector<Row>& rows, const std::string& label, const std::vector<double>& editor,
              const std::vector<double>& baseline, std::optional<Budget> editor_budget,
              std::optional<Budget> difference_budget, bool with_difference) {
    rows.push_back({label, {}, {}});
    rows.push_back({"  editor", editor, editor_budget});
    rows.push_back({"  one screen", baseline, {}});
    if (with_difference)
        rows.push_back(
            {"  editor less one screen, run by run", differences(editor, baseline), difference_budget});
}

// The rows under construction, with the runs of both programs they sum up.
struct RowTable {
    // Held by reference: the results must outlive the table.
    const Results& results;
    std::vector<Row> rows;

    // A measure taken once in each run.
    void run_measure(const std::string& label, const RunValue& value, std::optional<Budget> editor_budget,
                     std::optional<Budget> difference_budget, bool with_difference) {
        add_pair(rows, label, per_run(results.editor, value), per_run(results.baseline, value), editor_budget,
                 difference_budget, with_difference);
    }
    // A measure taken for each key typed.
    void key_measure(const std::string& label, const KeyValue& value, std::optional<Budget> editor_budget,
                     std::optional<Budget> difference_budget, bool with_difference) {
        add_pair(rows, label, per_key(results.editor, value), per_key(results.baseline, value), editor_budget,
                 difference_budget, with_difference);
    }
};

using K = Budget::Kind;

// The budgets here are on the editor's excess over the one-screen program, so the cost of opening
// a terminal, which both pay, is not charged to the editor.
void add_start_rows(RowTable& table) {
    table.run_measure(
        "start to first screen (us)", [](const Run& r) { return r.start.first_screen_us; }, {},
        Budget{K::AtMost, 1000}, true);
    table.run_measure(
        "processor time to first wait (us)", [](const Run& r) { return r.start.cpu_us; }, {},
        Budget{K::AtMost, 1000}, true);
    table.run_measure(
        "waiting for a processor to first wait (us)", [](const Run& r) { return r.start.queued_us; }, {}, {},
        false);
    table.run_measure(
        "page faults to first wait", [](const Run& r) { return double(r.start.page_faults); }, {}, {}, true);
    table.run_measure(
        "writes to first wait", [](const Run& r) { return double(r.start.write_calls); }, {}, {}, false);
    table.run_measure(
        "first screen bytes", [](const Run& r) { return double(r.start.bytes); }, {}, {}, false);
    table.run_measure(
        "first screen reads", [](const Run& r) { return double(r.start.chunks); }, {}, {}, false);
}

// Each value is one key's, so the 90th percentile here is over keys, not over runs.
void add_key_rows(RowTable& table) {
    table.key_measure(
        "key to its cells on the terminal (us)", [](const KeySample& k) { return k.echo_us; }, {}, {}, false);
    table.key_measure(
        "key processor time (us)", [](const KeySample& k) { return k.cpu_us; }, {}, Budget{K::Below, 100},
        true);
    table.key_measure(
        "key waiting for a processor (us)", [](const KeySample& k) { return k.queued_us; }, {}, {}, false);
    table.key_measure(
        "writes per key", [](const KeySample& k) { return double(k.write_calls); }, Budget{K::Exactly, 1}, {},
        false);
    table.key_measure(
        "bytes per key", [](const KeySample& k) { return double(k.bytes); }, {}, {}, false);
    // Built by hand, not with key_measure: the one-screen program only echoes a key and never
    // refreshes a status line, so there is nothing to set beside the editor.
    table.rows.push_back({"key to status line refresh (ms)", {}, {}});
    table.rows.push_back(
        {"  editor", per_key(table.results.editor, [](const KeySample& k) { return k.status_ms; }), {}});
}

// Writes and bytes must be exactly 0 for the editor itself, while the time per wake-up is judged
// as the excess over the one-screen program, which wakes on a timer too.
void add_idle_rows(RowTable& table) {
    table.run_measure(
        "idle: bytes written", [](const Run& r) { return double(r.idle.bytes); }, Budget{K::Exactly, 0}, {},
        false);
    table.run_measure(
        "idle: writes", [](const Run& r) { return double(r.idle.write_calls); }, Budget{K::Exactly, 0}, {},
        false);
    table.run_measure(
        "idle: wake-ups", [](const Run& r) { return double(r.idle.wakeups); }, {}, {}, false);
    table.run_measure(
        "idle: processor time per wake-up (us)", [](const Run& r) { return r.idle.cpu_us_per_wakeup; }, {},
        Budget{K::Below, 10}, true);
}

// The memory the programs held and how they ended.
void add_end_rows(RowTable& table) {
    // The budget is on the editor's own peak, 5120 KiB being 5 MiB; the difference is shown
    // without one.
    table.run_measure(
        "peak resident memory (KiB)", [](const Run& r) { return double(r.memory.peak_kib); },
        Budget{K::AtMost, 5120}, {}, true);
    table.run_measure(
        "proportional set size at the end (KiB)", [](const Run& r) { return double(r.memory.pss_kib); }, {},
        {}, true);
    table.run_measure(
        "resident private memory at the end (KiB)", [](const Run& r) { return double(r.memory.anon_kib); },
        {}, {}, false);
    table.run_measure(
        "resident file pages at the end (KiB)", [](const Run& r) { return double(r.memory.file_kib); }, {},
        {}, false);
    table.run_measure(
        "exit code", [](const Run& r) { return double(r.exit_status); }, Budget{K::Exactly, 0}, {}, false);
}

std::vector<Row> rows_of(const Results& results) {
    RowTable table{results, {}};
    add_start_rows(table);
    add_key_rows(table);
    add_idle_rows(table);
    add_end_rows(table);
    // A member of a local is not moved by a plain return, so without std::move the rows would be
    // copied.
    return std::move(table.rows);
}

// Met when the 90th percentile keeps the budget, "median" when only the median does.
std::string verdict(const Budget& budget, const Summary& s) {
    // The stricter test comes first. Against "<= 1000", a p90 of 900 is met; a p90 of 1100 with a
    // median of 950 gives "median".
    if (budget.holds(s.p90)) return "met";
    if (budget.holds(s.median)) return "median";
    return "missed";
}

// Each row with its median, 90th percentile, budget and verdict; a row without values is a heading.
void print_rows(std::ostream& out, const std::vector<Row>& rows) {
    char line[240];
    std::snprintf(line, sizeof line, "%-42s %10s %10s %9s\n", "measure", "median", "p90", "budget");
    out << line;
    for (const Row& row : rows) {
        const auto s = summarize(row.values);
        if (!s) {
            out << row.label << '\n';
            continue;
        }
        const std::string budget = row.budget ? row.budget->text() : "";
        const std::string result = row.budget ? verdict(*row.budget, *s) : "";
        // The verdict was reached on the unrounded figures: a p90 of 9.96 prints as 10.0 and still
        // meets "< 10".
        std::snprintf(line, sizeof line, "%-42s %10.1f %10.1f %9s  %s\n", row.label.c_str(), s->median,
                      s->p90, budget.c_str(), result.c_str());
        out << line;
    }
}

}  // namespace

void print_report(std::ostream& out, const RunSettings& settings, const Results& results) {
    char line[240];
    std::snprintf(line, sizeof line,
                  "%zu runs of each program, %d keys and %d ms idle in each, %dx%d, TERM=xterm-256color, %ld "
                  "processors\n",
                  results.editor.size(), settings.keys, settings.idle_ms, settings.cols, settings.rows,
                  ::sysconf(_SC_NPROCESSORS_ONLN));
    // Paths go straight to the stream, so their length is not bound by the line buffer.
    out << line << "editor: " << settings.editor << ' ' << settings.document
        << "\none screen: " << settings.baseline << "\n\n";
    print_rows(out, rows_of(results));
}

// The lists are paired by position, so entry i of each must come from the same turn.
void print_start_times(std::ostream& out, const StartTimes& times) {
    std::vector<Row> rows;
    rows.push_back({"start to first screen, in turn (us)", {}, {}});
    rows.push_back({"  one screen", times.one_screen, {}});
    rows.push_back({"  editor without a file", times.editor_empty, {}});
    rows.push_back({"  editor less one screen, without a file",
                    differences(times.editor_empty, times.one_screen), Budget{K::AtMost, 300}});
    rows.push_back({"  editor with the document", times.editor_document, {}});
    rows.push_back({"  editor less one screen, with the document",
                    differences(times.editor_document, times.one_screen), Budget{K::AtMost, 500}});
    // Below 0 asks the editor to be faster than the peer: 4000 us against 5000 gives -1000 and
    // keeps it, a tie gives 0 and does not.
    for (const auto& peer : times.peers) {
        rows.push_back({"  " + peer.name + " without a file", peer.empty, {}});
        rows.push_back({"  " + peer.name + " with the document", peer.document, {}});
        rows.push_back({"  editor less " + peer.name + ", without a file",
                        differences(times.editor_empty, peer.empty), Budget{K::Below, 0}});
        rows.push_back({"  editor less " + peer.name + ", with the document",
                        differences(times.editor_document, peer.document), Budget{K::Below, 0}});
    }
    out << '\n';
    print_rows(out, rows);
}

}  // namespace bench
