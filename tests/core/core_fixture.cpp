// The core tests' fixture: memory terminal, recording window class and scripted input.
#include "tests/core/core_fixture.h"

#include <algorithm>
#include <ostream>

namespace core_test {

CoreTest* CoreTest::current_ = nullptr;

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{hwnd " << s.hwnd << ", msg 0x" << std::hex << s.msg << ", mp1 0x" << s.mp1 << ", mp2 0x"
              << s.mp2 << std::dec << "}";
}

void CoreTest::SetUp() {
    current_ = this;
    terminal_ = std::make_shared<pm::display::MemoryTerminal>(80, 25);
    terminal_->set_input_source(
        [this](pm::display::MemoryTerminal& terminal, std::optional<std::uint64_t> timeout) {
            std::vector<pm::display::InputEvent> events;
            if (!batches_.empty()) {
                events = std::move(batches_.front());
                batches_.pop_front();
            } else if (timeout) {
                terminal.advance_clock(*timeout);
            } else {
                events.emplace_back(std::in_place_type<pm::display::HangupEvent>);
            }
            return events;
        });
    start();
}

void CoreTest::start() {
    pm::display::choose_display(std::make_unique<pm::display::MemoryDisplay>(terminal_));
    hab_ = WinInitialize(0);
    ASSERT_NE(hab_, 0u);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    ASSERT_TRUE(WinRegisterClass(hab_, kSpyClass, spy_proc, 0, 0));
}

void CoreTest::restart() {
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
    handlers_.clear();
    start();
}

void CoreTest::TearDown() {
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
    current_ = nullptr;
}

MRESULT CoreTest::spy_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    CoreTest* t = current_;
    t->log_.push_back(Seen{hwnd, msg, ULONGFROMMP(mp1), ULONGFROMMP(mp2)});
    auto it = t->handlers_.find(hwnd);
    if (it != t->handlers_.end()) return it->second(hwnd, msg, mp1, mp2);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND CoreTest::make(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style, ULONG id, HWND owner) {
    return WinCreateWindow(parent, kSpyClass, "", style, x, y, cx, cy, owner, HWND_TOP, id, nullptr, nullptr);
}

std::vector<Seen> CoreTest::seen(std::vector<ULONG> only) const {
    std::vector<Seen> result;
    for (const Seen& s : log_)
        if (only.empty() || std::find(only.begin(), only.end(), s.msg) != only.end()) result.push_back(s);
    return result;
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

void CoreTest::drain() {
    QMSG qmsg;
    while (WinPeekMsg(hab_, &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab_, &qmsg);
}

QMSG CoreTest::next(ULONG msg) {
    QMSG qmsg{};
    while (WinGetMsg(hab_, &qmsg, 0, 0, 0) && qmsg.msg != msg) WinDispatchMsg(hab_, &qmsg);
    EXPECT_EQ(qmsg.msg, msg);
    return qmsg;
}

}  // namespace core_test
