// A running window system on an 80 x 25 memory terminal, a recording window class and a
// scripted input source on the virtual clock, for the core's tests.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "pm/core/window.h"
#include "pm/display/memory/memory_display.h"
#include "tests/support/user_input.h"

namespace core_test {

// One message as a window procedure of the recording class received it.
struct Seen {
    HWND hwnd;
    ULONG msg;
    ULONG mp1;
    ULONG mp2;
    bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Seen& s);

using Handler = std::function<MRESULT(HWND, ULONG, MPARAM, MPARAM)>;

class CoreTest : public ::testing::Test {
protected:
    static constexpr const char* kSpyClass = "Spy";

    void SetUp() override;
    void TearDown() override;
    // Ends the window system and starts it again on the same terminal.
    void restart();

    // A window of the recording class; a handler, when given, answers instead of WinDefWindowProc.
    HWND make(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style = WS_VISIBLE, ULONG id = 0,
              HWND owner = 0);
    void on(HWND hwnd, Handler handler) { handlers_[hwnd] = std::move(handler); }

    // The messages seen so far that are among the given ones (all when empty), in order.
    std::vector<Seen> seen(std::vector<ULONG> only = {}) const;
    void forget_seen() { log_.clear(); }

    // Input: each batch is what one wait for input returns. With no batch left, a wait with a
    // timeout lets that time pass; a wait without one ends the input (a hang-up).
    void input(std::vector<pm::display::InputEvent> batch) { batches_.push_back(std::move(batch)); }
    // Fetches and dispatches until WinGetMsg answers FALSE; returns the number dispatched.
    int run_loop();
    // Fetches and dispatches what there is without waiting for input.
    void drain();
    // Fetches and dispatches until a message of this id comes, which is returned undispatched.
    QMSG next(ULONG msg);

    std::shared_ptr<pm::display::MemoryTerminal> terminal_;
    HAB hab_ = 0;
    HMQ hmq_ = 0;

private:
    void start();
    static MRESULT spy_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    static CoreTest* current_;
    std::vector<Seen> log_;
    std::map<HWND, Handler> handlers_;
    std::deque<std::vector<pm::display::InputEvent>> batches_;
};

using test_support::character_key;
using test_support::mouse_event;
using test_support::move_event;
using test_support::press_event;
using test_support::release_event;
using test_support::virtual_key;

}  // namespace core_test
