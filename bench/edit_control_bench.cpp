// Benchmarks of the edit control on full-size documents: loading, saving, keys, the status
// timer's queries, searching, replacing all and drawing the screen.
#include "bench/edit_control_bench.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "tools/sample_document/sample_document.h"

namespace bench {
namespace {

const std::string& document(int which) {
    static const std::string sixty = sixty_column_document();
    static const std::string sample = sample_document::read();
    return which == 0 ? sixty : sample;
}

void document_label(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "60-column" : "brief-64k");
}

// MLM_IMPORT of the whole document into the emptied control.
void BM_Import(benchmark::State& state) {
    EditBench b;
    const std::string& bytes = document(static_cast<int>(state.range(0)));
    for (auto _ : state) b.load(bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
    document_label(state);
}
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Loading and the first screen: import, paint and send the cells out.
void BM_LoadAndDraw(benchmark::State& state) {
    EditBench b;
    const std::string& bytes = document(static_cast<int>(state.range(0)));
    const std::string other(100, 'x');
    for (auto _ : state) {
        b.load(bytes);
        b.settle();
        state.PauseTiming();
        b.load(other);  // so that the next load changes every cell again
        b.settle();
        state.ResumeTiming();
    }
    document_label(state);
}
BENCHMARK(BM_LoadAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Saving: the transfer length, then MLM_EXPORT into a buffer of that size.
void BM_Export(benchmark::State& state) {
    EditBench b;
    b.load(document(static_cast<int>(state.range(0))));
    std::vector<char> buffer(70000);
    for (auto _ : state) {
        ULONG size = ULONGFROMMR(b.send(MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(ULONG(-1))));
        b.send(MLM_SETIMPORTEXPORT, MPFROMP(buffer.data()), MPFROMLONG(size));
        IPT ipt = 0;
        ULONG count = size;
        b.send(MLM_EXPORT, MPFROMP(&ipt), MPFROMP(&count));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * 65535);
    document_label(state);
}
BENCHMARK(BM_Export)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A typed key to its updated cells on the terminal, at the start, middle and end of the text.
// Each iteration types a character and takes it back with Backspace: two keys, each painted
// and flushed.
void BM_KeyToCells(benchmark::State& state) {
    EditBench b;
    std::string bytes = document(1);
    bytes.resize(65000);  // room for the typed character within the limit
    b.load(bytes);
    const LONG length = LONGFROMMR(b.send(MLM_QUERYTEXTLENGTH));
    const LONG at = state.range(0) == 0 ? 0 : state.range(0) == 1 ? length / 2 : length;
    b.send(MLM_SETSEL, MPFROMLONG(ULONG(at)), MPFROMLONG(ULONG(at)));
    b.settle();
    for (auto _ : state) b.type_and_take_back();
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel(state.range(0) == 0 ? "start" : state.range(0) == 1 ? "middle" : "end");
}
BENCHMARK(BM_KeyToCells)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The status timer's poll: the selection's start, its line and the line's first position.
void BM_TimerQueries(benchmark::State& state) {
    EditBench b;
    b.load(document(1));
    b.send(MLM_SETSEL, MPFROMLONG(40000), MPFROMLONG(40000));
    for (auto _ : state) {
        MRESULT pos = b.send(MLM_QUERYSEL, MPFROMSHORT(MLFQS_MINSEL));
        USHORT line =
            static_cast<USHORT>(ULONGFROMMR(b.send(MLM_LINEFROMCHAR, MPFROMLONG(ULONGFROMMR(pos)))));
        MRESULT start = b.send(MLM_CHARFROMLINE, MPFROMLONG(line));
        benchmark::DoNotOptimize(start);
    }
    state.SetLabel("brief-64k");
}
BENCHMARK(BM_TimerQueries)->Unit(benchmark::kNanosecond);

MLE_SEARCHDATA search_record(char* find, char* change) {
    return MLE_SEARCHDATA{MLE_SEARCHDATA_CB,
                          find,
                          change,
                          static_cast<SHORT>(std::strlen(find)),
                          static_cast<SHORT>(change ? std::strlen(change) : 0),
                          0,
                          -1,
                          0};
}

// Find from the top for a text that is not there, ignoring case.
void BM_SearchFails(benchmark::State& state) {
    EditBench b;
    b.load(document(static_cast<int>(state.range(0))));
    char find[] = "Zeichenkette";
    for (auto _ : state) {
        MLE_SEARCHDATA sd = search_record(find, nullptr);
        benchmark::DoNotOptimize(b.send(MLM_SEARCH, MPFROMLONG(MLFSEARCH_SELECTMATCH), MPFROMP(&sd)));
    }
    document_label(state);
}
BENCHMARK(BM_SearchFails)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Replace all, ignoring case, of a text with thousands of matches; undone outside the timing.
void BM_ReplaceAll(benchmark::State& state) {
    EditBench b;
    b.load(document(static_cast<int>(state.range(0))));
    char find[] = "e", change[] = "E";
    std::size_t matches = 0;
    {
        const std::string& text = document(static_cast<int>(state.range(0)));
        for (char ch : text) matches += ch == 'e' || ch == 'E';
    }
    for (auto _ : state) {
        MLE_SEARCHDATA sd = search_record(find, change);
        b.send(MLM_SEARCH, MPFROMLONG(MLFSEARCH_CHANGEALL), MPFROMP(&sd));
        b.settle();
        state.PauseTiming();
        b.send(MLM_UNDO);
        b.settle();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(matches);
    document_label(state);
}
BENCHMARK(BM_ReplaceAll)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A full 80 x 25 screen of text: the view moves by a page, so every text cell changes, and is
// painted and sent out.
void BM_DrawFullScreen(benchmark::State& state) {
    EditBench b;
    b.load(document(1));
    const MRESULT page = b.send(MLM_CHARFROMLINE, MPFROMLONG(30));
    bool down = false;
    for (auto _ : state) {
        down = !down;
        b.send(MLM_SETFIRSTCHAR, down ? MPFROMLONG(ULONGFROMMR(page)) : MPFROMLONG(0));
        b.settle();
    }
    state.counters["cells"] = static_cast<double>(b.terminal().flush_stats().last_cells);
}
BENCHMARK(BM_DrawFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
