// A running window system on an 80 x 25 memory terminal, a recording window class and a
// scripted input source on the virtual clock, for the core's tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/window.h"
#include "pm/core/window.h"
#include "tests/support/user_input.h"
#include "tests/support/window_system_test.h"

namespace core_test {

using test_support::character_key;
using test_support::mouse_event;
using test_support::move_event;
using test_support::press_event;
using test_support::release_event;
using test_support::Seen;
using test_support::virtual_key;

using Handler = std::function<MRESULT(HWND, ULONG, MPARAM, MPARAM)>;

class CoreTest : public test_support::WindowSystemTest {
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
    std::vector<Seen> seen(const std::vector<ULONG>& only = {}) const {
        return test_support::seen_by(log_, only);
    }
    void forget_seen() { log_.clear(); }

    // Fetches and dispatches until WinGetMsg answers FALSE; returns the number dispatched.
    int run_loop();
    // Fetches and dispatches until a message of this id comes, which is returned undispatched.
    QMSG next(ULONG msg);

private:
    void register_spy();
    static MRESULT spy_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    static CoreTest* current_;
    test_support::MessageRecorder log_{kSpyClass};
    std::map<HWND, Handler> handlers_;
};

}  // namespace core_test
