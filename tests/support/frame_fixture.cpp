// The frame tests' fixture: a standard window of the editor's resources and a recording client.
#include "tests/support/frame_fixture.h"

#include <algorithm>
#include <ostream>

#include "pm/core/window.h"
#include "tests/support/names.h"

namespace frame_test {

// Frame tests get a standard window whose client procedure logs what it receives. SetUp only
// registers the client class; a test must call create before it uses frame_, client_ or place.
// Messages collect in seen_ until forget clears them, and client_messages and commands read them
// from there.
FrameTest* FrameTest::current_ = nullptr;

std::ostream& operator<<(std::ostream& os, const ClientMessage& m) {
    return os << "{" << test_support::message_name(m.msg) << ", mp1 0x" << std::hex << m.mp1 << ", mp2 0x"
              << m.mp2 << ", swp 0x" << m.swp_flags << std::dec << "}";
}

void FrameTest::SetUp() {
    // client_proc uses current_ without a check, so it must be set before a client window exists
    // and stay set until the base TearDown is done.
    current_ = this;
    WindowSystemTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(hab_, kClientClass, client_proc, CS_SIZEREDRAW, 0));
}

void FrameTest::TearDown() {
    WindowSystemTest::TearDown();
    current_ = nullptr;
}

MRESULT FrameTest::client_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    FrameTest* t = current_;
    ClientMessage m{msg, ULONGFROMMP(mp1), ULONGFROMMP(mp2), 0};
    // The flags are copied at once, since mp1 points to a structure that need not outlive the
    // message.
    if (msg == WM_MINMAXFRAME && mp1) m.swp_flags = static_cast<const SWP*>(PVOIDFROMMP(mp1))->fl;
    t->seen_.push_back(m);
    // A handler returning true ends the message with a null result; it is in the log either way.
    if (t->handler_ && t->handler_(msg, mp1, mp2)) return nullptr;
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void FrameTest::create(ULONG flags, ULONG id) {
    frame_ = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, kClientClass, "Titel", 0, 0, id, &client_);
    ASSERT_NE(frame_, 0u);
    ASSERT_NE(client_, 0u);
    drain();
}

std::vector<ClientMessage> FrameTest::client_messages(std::vector<ULONG> only) const {
    std::vector<ClientMessage> result;
    for (const ClientMessage& m : seen_)
        if (only.empty() || std::find(only.begin(), only.end(), m.msg) != only.end()) result.push_back(m);
    return result;
}

std::vector<std::pair<USHORT, USHORT>> FrameTest::commands() const {
    std::vector<std::pair<USHORT, USHORT>> result;
    // The low 16 bits hold the command in mp1 and its source in mp2, so an mp1 of 0x00010065
    // yields 0x65.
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

void FrameTest::place(int col, int r, int cols, int rows) {
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_RESTORE);
    // PM measures from the bottom left corner, screen rows count from the top, hence the
    // subtraction from the 25 rows: r 2 with 10 rows puts the lower edge 13 cells up.
    WinSetWindowPos(frame_, 0, col * pm::kCellWidth, (25 - r - rows) * pm::kCellHeight, cols * pm::kCellWidth,
                    rows * pm::kCellHeight, SWP_MOVE | SWP_SIZE);
    drain();
}

}  // namespace frame_test
