// The desktop window benchmark: starts the editor's window program on the 64 KiB sample document and
// the one-frame SDL program side by side on an X server ($DISPLAY, else a virtual one it
// starts), and prints median and 90th percentile of the start to the window's first shown
// frame (the window is shown once its first frame is presented), the wake-ups of the idle
// window, its peak resident memory and threads, the same for the desktop's own editors mousepad
// and gedit where they are installed, and the display's own work for a key: the key event read
// and its changed cells drawn and presented.
//   build/bench/bin/morvex_desktop_bench [--runs N] [--document PATH]
#include <SDL.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/terminal/process_probe.h"
#include "bench/terminal/statistics.h"
#include "pm/display/desktop/desktop_display.h"
#include "tests/support/virtual_x_server.h"
#include "tools/sample_document/sample_document.h"

namespace {

using Clock = std::chrono::steady_clock;

// One start of a program: the time from fork to the map of its first window, then the
// wake-ups over an idle second, its peak resident memory and threads, then it is ended.
struct Start {
    double to_first_frame_ms = 0;
    double idle_wakeups = 0;
    double peak_mib = 0;
    double threads = 0;
};

Start start_once(Display* x, const std::vector<std::string>& command) {
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, True);
    const auto begin = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);  // the peers' complaints of a bare desktop
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    Start start;
    for (XEvent event;;) {
        XNextEvent(x, &event);
        if (event.type == MapNotify) break;
    }
    start.to_first_frame_ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // settles: the first timer ticks
    const auto before = bench::read_cpu(pid);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto after = bench::read_cpu(pid);
    if (before && after) start.idle_wakeups = static_cast<double>(after->times_run - before->times_run);
    if (const auto memory = bench::read_memory(pid))
        start.peak_mib = static_cast<double>(memory->peak_kib) / 1024;
    if (const auto threads = bench::read_threads(pid)) start.threads = static_cast<double>(*threads);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return start;
}

// A figure's median and 90th percentile, and where it has a budget, the budget its median is
// held against.
void print(const char* what, std::vector<double> values, const char* unit,
           std::optional<double> budget = std::nullopt) {
    const auto summary = bench::summarize(std::move(values));
    if (!summary) return;
    std::printf("%-44s %10.3f %10.3f  %s", what, summary->median, summary->p90, unit);
    if (budget) std::printf("  budget <= %g %s", *budget, summary->median <= *budget ? "ok" : "EXCEEDED");
    std::printf("\n");
}

constexpr double kPeakResidentBudgetMib = 16;
constexpr double kFirstFrameBehindBudgetMs = 5;

// The figures of a program's starts, one line each.
void print_starts(const std::string& name, const std::vector<Start>& starts,
                  std::optional<double> budget_mib = std::nullopt) {
    const auto column = [&](double Start::*field) {
        std::vector<double> values;
        for (const Start& start : starts) values.push_back(start.*field);
        return values;
    };
    print(("start to first frame: " + name).c_str(), column(&Start::to_first_frame_ms), "ms");
    print(("idle wake-ups per second: " + name).c_str(), column(&Start::idle_wakeups), "");
    print(("peak resident: " + name).c_str(), column(&Start::peak_mib), "MiB", budget_mib);
    print(("threads: " + name).c_str(), column(&Start::threads), "");
}

constexpr int kPeerRuns = 5;

bool installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

double thread_cpu_us() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct KeyFigures {
    std::vector<double> wall_us;  // until the X server has the cells
    std::vector<double> cpu_us;   // the program's own processing
};

// The display's part of a key: the event read and twelve changed cells drawn and presented.
KeyFigures key_to_presented_cells(int rounds) {
    std::string error;
    auto display = pm::desktop::open_desktop_display({1, 80, 25}, error);
    if (!display) throw std::runtime_error("no window: " + error);
    display->flush();
    KeyFigures figures;
    for (int i = 0; i < rounds; ++i) {
        SDL_Event key{};
        key.type = SDL_TEXTINPUT;
        key.text.text[0] = static_cast<char>('a' + i % 26);
        const auto begin = Clock::now();
        const double cpu_begin = thread_cpu_us();
        SDL_PushEvent(&key);
        (void)display->wait_input(0);
        for (int col = 0; col < 12; ++col)
            display->grid().set(col, 5, pm::display::Cell{static_cast<std::uint8_t>('a' + (i + col) % 26)});
        display->flush();
        figures.cpu_us.push_back(thread_cpu_us() - cpu_begin);
        figures.wall_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        int runs = 20;
        const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        std::string document = sample_document::path().string();
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string arg = argv[i];
            if (arg == "--runs")
                runs = std::max(1, std::atoi(argv[i + 1]));
            else if (arg == "--document")
                document = argv[i + 1];
            else
                throw std::invalid_argument("unknown option " + arg);
        }
        // The desktop the benchmark runs on: $DISPLAY when given, else a virtual X server.
        std::optional<test_support::VirtualXServer> server;
        if (const char* given = std::getenv("DISPLAY"); !given || !*given) {
            server.emplace();
            if (server->display().empty()) throw std::runtime_error("Xvfb did not start (Debian: xvfb)");
            ::setenv("DISPLAY", server->display().c_str(), 1);
        }
        Display* x = XOpenDisplay(nullptr);
        if (!x) throw std::runtime_error("cannot reach the X server");
        std::vector<Start> editor, floor;
        for (int run = 0; run < runs; ++run) {
            floor.push_back(start_once(x, {(here / "one_frame").string()}));
            editor.push_back(start_once(x, {(here / "morvex-window").string(), "--scale", "1", document}));
        }
        std::vector<double> behind;
        for (std::size_t i = 0; i < editor.size(); ++i)
            behind.push_back(editor[i].to_first_frame_ms - floor[i].to_first_frame_ms);
        std::printf("%-44s %10s %10s\n", "", "median", "p90");
        print_starts("one-frame program", floor);
        print_starts("editor", editor, kPeakResidentBudgetMib);
        print("start to first frame: editor less one frame", behind, "ms", kFirstFrameBehindBudgetMs);
        // The desktop's editors on the same document, where installed; a few starts suffice.
        for (const char* peer : {"mousepad", "gedit"}) {
            if (!installed(peer)) {
                std::printf("%-44s (not installed)\n", peer);
                continue;
            }
            std::vector<Start> starts;
            for (int run = 0; run < std::min(runs, kPeerRuns); ++run)
                starts.push_back(start_once(x, {peer, document}));
            print_starts(peer, starts);
        }
        XCloseDisplay(x);
        const KeyFigures key = key_to_presented_cells(200);
        print("key read, 12 cells presented: processing", key.cpu_us, "us");
        print("key read, 12 cells presented: until sent", key.wall_us, "us");
    } catch (const std::exception& e) {
        std::cerr << "morvex_desktop_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
