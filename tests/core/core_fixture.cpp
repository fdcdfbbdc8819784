// The core tests' fixture: the window system's test base and a recording window class.
#include "tests/core/core_fixture.h"

namespace core_test {

// spy_proc is a plain function with no object argument, so it finds the running test through this
// pointer.
CoreTest* CoreTest::current_ = nullptr;

void CoreTest::SetUp() {
    current_ = this;
    WindowSystemTest::SetUp();
    register_spy();
}

void CoreTest::register_spy() {
    ASSERT_TRUE(WinRegisterClass(hab_, kSpyClass, spy_proc, 0, 0));
}

void CoreTest::restart() {
    restart_window_system();
    // The handlers are keyed by handles of the ended system, and none of them may answer in the
    // new one.
    handlers_.clear();
    register_spy();
}

void CoreTest::TearDown() {
    WindowSystemTest::TearDown();
    // Cleared last: spy_proc dereferences the pointer for each message, including those sent while
    // the base ends.
    current_ = nullptr;
}

MRESULT CoreTest::spy_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    CoreTest* t = current_;
    auto it = t->handlers_.find(hwnd);
    if (it != t->handlers_.end()) return it->second(hwnd, msg, mp1, mp2);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND CoreTest::make(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style, ULONG id, HWND owner) {
    return WinCreateWindow(parent, kSpyClass, "", style, x, y, cx, cy, owner, HWND_TOP, id, nullptr, nullptr);
}

int CoreTest::run_loop() {
    QMSG qmsg;
    int n = 0;
    while (WinGetMsg(hab_, &qmsg, 0, 0, 0)) {
        WinDispatchMsg(hab_, &qmsg);
        ++n;
    }
    return n;
}

QMSG CoreTest::next(ULONG msg) {
    QMSG qmsg{};
    while (WinGetMsg(hab_, &qmsg, 0, 0, 0) && qmsg.msg != msg) WinDispatchMsg(hab_, &qmsg);
    // Fails when a quit ends the loop before the wanted message comes; asking for WM_QUIT itself
    // passes.
    EXPECT_EQ(qmsg.msg, msg);
    return qmsg;
}

}  // namespace core_test
