// Summing up the runs into rows and printing them.
#include "bench/terminal/report.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <unistd.h>

#include "bench/terminal/statistics.h"

namespace bench {
namespace {

struct Budget {
    enum class Kind { Below, AtMost, Exactly };
    Kind kind;
    double limit;

    bool holds(double value) const {
        switch (kind) {
        case Kind::Below: return value < limit;
        case Kind::AtMost: return value <= limit;
        case Kind::Exactly: return value == limit;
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

template <typename Run>
std::vector<double> each(const std::vector<Run>& runs, const std::function<double(const Run&)>& value) {
    std::vector<double> out;
    for (const auto& run : runs) out.push_back(value(run));
    return out;
}

std::vector<double> each_key(const std::vector<EditorRun>& runs, const std::function<double(const KeySample&)>& value) {
    std::vector<double> out;
    for (const auto& run : runs)
        for (const auto& key : run.keys) out.push_back(value(key));
    return out;
}

std::vector<double> start_differences(const Results& results) {
    std::vector<double> out;
    for (std::size_t i = 0; i < results.editor.size() && i < results.baseline.size(); ++i)
        out.push_back(results.editor[i].start.first_screen_us - results.baseline[i].start.first_screen_us);
    return out;
}

std::vector<Row> rows_of(const Results& results) {
    using K = Budget::Kind;
    const auto& ed = results.editor;
    const auto& base = results.baseline;
    return {
        {"start to first screen, editor (us)", each<EditorRun>(ed, [](auto& r) { return r.start.first_screen_us; }), {}},
        {"start to first screen, one screen (us)", each<BaselineRun>(base, [](auto& r) { return r.start.first_screen_us; }), {}},
        {"  difference, run by run (us)", start_differences(results), Budget{K::AtMost, 1000}},
        {"processor time to first wait, editor (us)", each<EditorRun>(ed, [](auto& r) { return r.start.cpu_us; }), {}},
        {"processor time to first wait, one screen (us)", each<BaselineRun>(base, [](auto& r) { return r.start.cpu_us; }), {}},
        {"first screen bytes, editor", each<EditorRun>(ed, [](auto& r) { return double(r.start.bytes); }), {}},
        {"first screen reads, editor", each<EditorRun>(ed, [](auto& r) { return double(r.start.chunks); }), {}},
        {"key to its cells on the terminal (us)", each_key(ed, [](auto& k) { return k.echo_us; }), {}},
        {"key processing, editor processor time (us)", each_key(ed, [](auto& k) { return k.cpu_us; }), Budget{K::Below, 100}},
        {"writes per key", each_key(ed, [](auto& k) { return double(k.write_calls); }), Budget{K::Exactly, 1}},
        {"bytes per key", each_key(ed, [](auto& k) { return double(k.bytes); }), {}},
        {"key to status line refresh (ms)", each_key(ed, [](auto& k) { return k.status_ms; }), {}},
        {"idle: bytes written", each<EditorRun>(ed, [](auto& r) { return double(r.idle.bytes); }), Budget{K::Exactly, 0}},
        {"idle: writes", each<EditorRun>(ed, [](auto& r) { return double(r.idle.write_calls); }), Budget{K::Exactly, 0}},
        {"idle: wake-ups", each<EditorRun>(ed, [](auto& r) { return double(r.idle.wakeups); }), {}},
        {"idle: processor time per wake-up (us)", each<EditorRun>(ed, [](auto& r) { return r.idle.cpu_us_per_wakeup; }), Budget{K::Below, 10}},
        {"peak resident memory, editor (KiB)", each<EditorRun>(ed, [](auto& r) { return double(r.peak_kib); }), Budget{K::AtMost, 3072}},
        {"peak resident memory, one screen (KiB)", each<BaselineRun>(base, [](auto& r) { return double(r.peak_kib); }), {}},
        {"exit code, editor", each<EditorRun>(ed, [](auto& r) { return double(r.exit_status); }), Budget{K::Exactly, 0}},
    };
}

// Met when the 90th percentile keeps the budget, "median" when only the median does.
std::string verdict(const Budget& budget, const Summary& s) {
    if (budget.holds(s.p90)) return "met";
    if (budget.holds(s.median)) return "median";
    return "missed";
}

}  // namespace

void print_report(std::ostream& out, const RunSettings& settings, const Results& results) {
    char line[200];
    std::snprintf(line, sizeof line, "%zu runs of each, %d keys and %d ms idle per editor run, %dx%d, TERM=xterm-256color, %ld processors\n",
                  results.editor.size(), settings.keys, settings.idle_ms, settings.cols, settings.rows,
                  ::sysconf(_SC_NPROCESSORS_ONLN));
    out << line << "editor: " << settings.editor << ' ' << settings.document << "\n\n";
    std::snprintf(line, sizeof line, "%-46s %10s %10s %9s  %s\n", "measure", "median", "p90", "budget", "");
    out << line;
    for (const Row& row : rows_of(results)) {
        const auto s = summarize(row.values);
        if (!s) continue;
        const std::string budget = row.budget ? row.budget->text() : "";
        const std::string result = row.budget ? verdict(*row.budget, *s) : "";
        std::snprintf(line, sizeof line, "%-46s %10.1f %10.1f %9s  %s\n", row.label.c_str(), s->median, s->p90,
                      budget.c_str(), result.c_str());
        out << line;
    }
}

}  // namespace bench
