// The frame tests' fixture: memory terminal, the editor's resources, a recording client.
#include "tests/frame/frame_fixture.h"

#include <algorithm>
#include <ostream>

#include "pm/core/window.h"
#include "pm/display/memory/memory_display.h"
#include "tests/support/names.h"
#include "tests/support/user_input.h"

namespace frame_test {

// The window procedure is a plain callback without a pointer to the test, so it finds the running
// fixture here. It is set for the time between SetUp and TearDown, which allows one fixture at a
// time.
FrameTest* FrameTest::current_ = nullptr;

// Used when a failed expectation prints messages. The stream is switched back to decimal at the
// end, so numbers printed afterwards are not in hex.
std::ostream& operator<<(std::ostream& os, const ClientMessage& m) {
    return os << "{" << test_support::message_name(m.msg) << ", mp1 0x" << std::hex << m.mp1 << ", mp2 0x"
              << m.mp2 << ", swp 0x" << m.swp_flags << std::dec << "}";
}

// The order matters: current_ is set before a window can call client_proc, and the display is
// chosen before WinInitialize starts on it. A fatal failure here skips the test body, but TearDown
// still runs.
void FrameTest::SetUp() {
    current_ = this;
    terminal_ = std::make_shared<pm::display::MemoryTerminal>(80, 25);
    // The source returns at once with no events, so input comes from push_input() and a test does
    // not wait for a user.
    terminal_->set_input_source([](pm::display::MemoryTerminal&, std::optional<std::uint64_t>) {
        return std::vector<pm::display::InputEvent>{};
    });
    if (hosted_) terminal_->set_hosted();
    pm::display::choose_display(std::make_unique<pm::display::MemoryDisplay>(terminal_));
    hab_ = WinInitialize(0);
    ASSERT_NE(hab_, 0u);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    ASSERT_TRUE(WinRegisterClass(hab_, kClientClass, client_proc, CS_SIZEREDRAW, 0));
}

void FrameTest::TearDown() {
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
    // Cleared last, because client_proc uses the pointer unchecked and must still find the fixture
    // if a message arrives during the destruction above.
    current_ = nullptr;
}

// Records first, then asks the test's handler, then falls back to the default procedure. A message
// that the handler swallows by returning true is therefore still seen by client_messages().
MRESULT FrameTest::client_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    FrameTest* t = current_;
    ClientMessage m{msg, ULONGFROMMP(mp1), ULONGFROMMP(mp2), 0};
    // mp1 points to the sender's SWP, which need not outlive the message, so the flags are copied
    // while it is being handled.
    if (msg == WM_MINMAXFRAME && mp1) m.swp_flags = static_cast<const SWP*>(PVOIDFROMMP(mp1))->fl;
    t->seen_.push_back(m);
    if (t->handler_ && t->handler_(msg, mp1, mp2)) return nullptr;
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The client gets its first messages inside WinCreateStdWindow, before client_ can be relied on.
// The fatal assertions leave this function but not the calling test.
void FrameTest::create(ULONG flags, ULONG id) {
    frame_ = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, kClientClass, "Titel", 0, 0, id, &client_);
    ASSERT_NE(frame_, 0u);
    ASSERT_NE(client_, 0u);
    drain();
}

void FrameTest::input(const std::vector<pm::display::InputEvent>& events) {
    for (const auto& e : events) {
        terminal_->push_input(e);
        // Each event is worked off before the next is pushed, so a change of focus or an opened
        // menu already applies to the following key.
        drain();
    }
}

void FrameTest::press(USHORT vk, USHORT flags) {
    input({test_support::virtual_key(vk, flags)});
}
void FrameTest::type(unsigned char ch, USHORT flags) {
    input({test_support::character_key(ch, flags)});
}
void FrameTest::click(int col, int r) {
    input(test_support::click_events(col, r));
}
void FrameTest::drag(int from_col, int from_row, int to_col, int to_row) {
    input(test_support::drag_events(from_col, from_row, to_col, to_row));
}

void FrameTest::move_mouse(int col, int r) {
    input({test_support::move_event(col, r)});
}

// Peeking does not block on an empty queue, unlike WinGetMsg, so the loop ends when the posted
// work is done.
void FrameTest::drain() {
    QMSG qmsg;
    while (WinPeekMsg(hab_, &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab_, &qmsg);
}

// An empty list selects all messages. The result is a copy in order of arrival, so it stays valid
// after more input or forget().
std::vector<ClientMessage> FrameTest::client_messages(std::vector<ULONG> only) const {
    std::vector<ClientMessage> result;
    for (const ClientMessage& m : seen_)
        if (only.empty() || std::find(only.begin(), only.end(), m.msg) != only.end()) result.push_back(m);
    return result;
}

std::vector<std::pair<USHORT, USHORT>> FrameTest::commands() const {
    std::vector<std::pair<USHORT, USHORT>> result;
    // Takes the low words: the command's id from mp1 and its source from mp2. The mouse flag in
    // the high word of mp2 is dropped.
    for (const ClientMessage& m : client_messages({WM_COMMAND}))
        result.emplace_back(static_cast<USHORT>(m.mp1 & 0xFFFF), static_cast<USHORT>(m.mp2 & 0xFFFF));
    return result;
}

std::string FrameTest::row(int r) const {
    return terminal_->grid().row_text(r);
}

const pm::display::Cell& FrameTest::cell(int col, int r) const {
    return terminal_->grid().at(col, r);
}

std::vector<int> FrameTest::cells_of(HWND hwnd) const {
    const pm::CellRect c = pm::screen_cells(hwnd);
    return {c.col, c.row, c.cols, c.rows};
}

// Takes cells counted from the top left and turns them into pixels counted from the bottom left,
// for a screen of 25 rows. With 8 x 16 cells, place(10, 5, 40, 12) gives x = 80, y = (25 - 5 - 12)
// * 16 = 128 and a size of 320 x 192. The frame is restored first, so the move applies to a normal
// frame; coming from a maximised one, that tells the client too, and tests that count messages
// call forget() afterwards.
void FrameTest::place(int col, int r, int cols, int rows) {
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_RESTORE);
    WinSetWindowPos(frame_, 0, col * pm::kCellWidth, (25 - r - rows) * pm::kCellHeight, cols * pm::kCellWidth,
                    rows * pm::kCellHeight, SWP_MOVE | SWP_SIZE);
    drain();
}

}  // namespace frame_test
