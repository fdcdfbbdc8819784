// Benchmarks of files in their own encodings: a file's text converted to the program's form,
// imported and drawn, and a key to its cells among stand-ins.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/edit_control_bench.h"
#include "platform/code_page.h"
#include "tools/sample_document/sample_document.h"

namespace bench {
namespace {

using sample_document::Sample;

struct SampleFile {
    std::string bytes;
    const char* label;
};

const SampleFile& sample_file(int which) {
    static const SampleFile cp850{sample_document::read(Sample::Cp850), "brief-64k"};
    static const SampleFile utf8{sample_document::read(Sample::Utf8), "brief-64k-utf8"};
    return which == 0 ? cp850 : utf8;
}

// The program's form of a file's text, found as the document layer finds it: its code page, the
// length, then the text.
void convert(const SampleFile& file, std::string& form) {
    const ULONG size = ULONG(file.bytes.size());
    ULONG code_page = 0;
    DosQueryTextCp(file.bytes.data(), size, 0, &code_page);
    ULONG length = 0;
    DosTextToProgram(code_page, file.bytes.data(), size, nullptr, 0, &length);
    form.resize(length);
    DosTextToProgram(code_page, file.bytes.data(), size, form.data(), length, &length);
}

// Loading a file and the first screen: its code page found, its text converted, imported,
// painted and sent out.
void BM_LoadFileAndDraw(benchmark::State& state) {
    EditBench b;
    const SampleFile& file = sample_file(static_cast<int>(state.range(0)));
    const std::string other(100, 'x');
    std::string form;
    convert(file, form);
    b.load(form);
    if (ULONGFROMMR(b.send(MLM_QUERYTEXTLENGTH)) == 0) {
        state.SkipWithError("the edit control refused the text");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        b.load(other);  // so that the load changes every cell again
        b.settle();
        state.ResumeTiming();
        convert(file, form);
        b.load(form);
        b.settle();
    }
    state.SetLabel(file.label);
}
BENCHMARK(BM_LoadFileAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A typed key to its updated cells in the middle of the UTF-8 sample (the lines of its first
// 65000 bytes of program form), stand-ins all around: a character typed and taken back with
// Backspace, each painted and flushed.
void BM_KeyToCellsAmongStandIns(benchmark::State& state) {
    EditBench b;
    std::string form;
    convert(sample_file(1), form);
    form.resize(form.rfind('\n', 65000));  // whole lines, with room for the typed character
    b.load(form);
    const LONG length = LONGFROMMR(b.send(MLM_QUERYTEXTLENGTH));
    b.send(MLM_SETSEL, MPFROMLONG(ULONG(length / 2)), MPFROMLONG(ULONG(length / 2)));
    b.settle();
    for (auto _ : state) b.type_and_take_back();
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["text"] = static_cast<double>(length);
    state.SetLabel("brief-64k-utf8, middle");
}
BENCHMARK(BM_KeyToCellsAmongStandIns)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
