// The window system's test base: memory terminal, step-by-step input, the messages seen.
#include "tests/support/window_system_test.h"

#include <algorithm>
#include <optional>

#include "pm/display/memory/memory_display.h"
#include "tests/support/user_input.h"

namespace test_support {

// The numbers of a message are written in hexadecimal, and the stream is set back to decimal at
// the end so that what the test prints after it keeps its usual form.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{hwnd " << s.hwnd << ", msg 0x" << std::hex << s.msg << ", mp1 0x" << s.mp1 << ", mp2 0x"
              << s.mp2 << std::dec << "}";
}

// Both parameters are turned into plain ULONG values, so that a test can compare a whole list with
// ==.
std::vector<Seen> seen_by(const MessageRecorder& recorder, const std::vector<ULONG>& only) {
    std::vector<Seen> result;
    for (const RecordedMessage& m : recorder.messages())
        if (only.empty() || std::find(only.begin(), only.end(), m.msg) != only.end())
            result.push_back(Seen{m.hwnd, m.msg, ULONGFROMMP(m.mp1), ULONGFROMMP(m.mp2)});
    return result;
}

void WindowSystemTest::SetUp() {
    terminal_ = std::make_shared<pm::display::MemoryTerminal>(80, 25);
    if (hosted_) terminal_->set_hosted();
    terminal_->set_input_source(
        [this](pm::display::MemoryTerminal& terminal, std::optional<std::uint64_t> timeout) {
            Events events;
            if (!steps_.empty()) {
                // The step leaves the queue before it runs, so it may queue further steps with
                // then(), and steps_left() no longer counts it.
                auto step = std::move(steps_.front());
                steps_.pop_front();
                events = step();
            } else if (timeout) {
                // The wait ends at once in real time: the terminal's clock jumps by the whole
                // timeout and no event is returned.
                terminal.advance_clock(*timeout);
            } else {
                // Nothing could ever end this wait, so the program is told that its terminal is
                // gone instead of the test hanging.
                events.emplace_back(std::in_place_type<pm::display::HangupEvent>);
            }
            return events;
        });
    start_window_system();
}

void WindowSystemTest::TearDown() {
    end_window_system();
}

void WindowSystemTest::start_window_system() {
    // Each start makes a new display over the shared terminal_, which is how a restart keeps the
    // same terminal.
    pm::display::choose_display(std::make_unique<pm::display::MemoryDisplay>(terminal_));
    hab_ = WinInitialize(0);
    ASSERT_NE(hab_, 0u);
    hmq_ = WinCreateMsgQueue(hab_, 0);
}

void WindowSystemTest::end_window_system() {
    // The queue was created with hab_, so it goes before hab_ is terminated.
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
}

void WindowSystemTest::restart_window_system() {
    end_window_system();
    start_window_system();
}

void WindowSystemTest::input(const Events& events) {
    for (const auto& e : events) {
        terminal_->push_input(e);
        // A press is handled together with all it posted before its release is pushed.
        drain();
    }
}

void WindowSystemTest::press(USHORT vk, USHORT flags) {
    input({virtual_key(vk, flags)});
}

void WindowSystemTest::type(unsigned char ch, USHORT flags) {
    input({character_key(ch, flags)});
}

void WindowSystemTest::click(int col, int row) {
    input(click_events(col, row));
}

void WindowSystemTest::drag(int from_col, int from_row, int to_col, int to_row) {
    input(drag_events(from_col, from_row, to_col, to_row));
}

void WindowSystemTest::move_mouse(int col, int row) {
    input({move_event(col, row)});
}

void WindowSystemTest::drain() {
    // WinPeekMsg returns false when nothing is waiting, so the loop ends there instead of
    // blocking.
    QMSG qmsg;
    while (WinPeekMsg(hab_, &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab_, &qmsg);
}

}  // namespace test_support
