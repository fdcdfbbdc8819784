// The desktop window benchmark: starts the editor's window program on the 64 KiB sample document and
// the one-frame SDL program side by side on an X server ($DISPLAY, else a virtual one it
// starts), and prints median and 90th percentile of the start to the window's first shown
// frame (the window is shown once its first frame is presented), the wake-ups of the idle
// window, and the display's own work for a key: the key event read and its changed cells drawn
// and presented.
//   build/bench/bin/morvex_desktop_bench [--runs N] [--document PATH]
#include <SDL.h>
#include <X11/Xlib.h>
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
// wake-ups over an idle second, then it is ended.
struct Start {
    double to_first_frame_ms = 0;
    double idle_wakeups = 0;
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
        ::execv(argv[0], argv.data());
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
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return start;
}

void print(const char* what, std::vector<double> values, const char* unit) {
    const auto summary = bench::summarize(std::move(values));
    if (!summary) return;
    std::printf("%-44s %10.3f %10.3f  %s\n", what, summary->median, summary->p90, unit);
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
        std::vector<double> editor_ms, floor_ms, editor_wakeups, floor_wakeups;
        for (int run = 0; run < runs; ++run) {
            const Start floor = start_once(x, {(here / "one_frame").string()});
            const Start editor = start_once(x, {(here / "morvex-window").string(), "--scale", "1", document});
            floor_ms.push_back(floor.to_first_frame_ms);
            editor_ms.push_back(editor.to_first_frame_ms);
            floor_wakeups.push_back(floor.idle_wakeups);
            editor_wakeups.push_back(editor.idle_wakeups);
        }
        std::vector<double> behind;
        for (std::size_t i = 0; i < editor_ms.size(); ++i) behind.push_back(editor_ms[i] - floor_ms[i]);
        std::printf("%-44s %10s %10s\n", "", "median", "p90");
        print("start to first frame: one-frame program", floor_ms, "ms");
        print("start to first frame: editor", editor_ms, "ms");
        print("start to first frame: editor less one frame", behind, "ms");
        print("idle wake-ups per second: one-frame program", floor_wakeups, "");
        print("idle wake-ups per second: editor", editor_wakeups, "");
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
