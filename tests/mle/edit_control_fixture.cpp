// The edit control tests' fixture: recording owner and the requests it sends.
#include "tests/mle/edit_control_fixture.h"

#include <ostream>

#include "pm/core/state.h"
#include "pm/display/key_events.h"
#include "tests/support/user_input.h"

namespace mle_test {

// Runs a real edit control inside an owner window and records what the control reports back. SetUp
// creates the owner, and recreate puts the control into it and gives it the focus. Requests, keys
// and clicks go straight to the control as messages; its WM_CONTROL notifications reach
// owner_proc, which gets no object passed and finds the running test through current_. Reading the
// screen first dispatches what is queued and refreshes the display.
EditControlTest* EditControlTest::current_ = nullptr;

std::ostream& operator<<(std::ostream& os, const Notice& n) {
    return os << "{id " << n.id << ", code " << n.code << ", length " << n.length << "}";
}

// current_ is set before the windows are created, so that a notification sent during creation
// already finds the test.
void EditControlTest::SetUp() {
    current_ = this;
    WindowSystemTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(hab_, "MleOwner", owner_proc, 0, 0));
    owner_ = WinCreateWindow(HWND_DESKTOP, "MleOwner", "", WS_VISIBLE, 0, 0, kOwnerCx, kOwnerCy, 0, HWND_TOP,
                             1, nullptr, nullptr);
    ASSERT_NE(owner_, 0u);
    recreate(kStyle);
}

// The control takes the lower 384 of the owner's 400 units, as y counts from the bottom, which
// leaves the top row free. The notices are cleared last to drop any that creation and focus
// caused.
void EditControlTest::recreate(ULONG style) {
    if (edit_) WinDestroyWindow(edit_);
    edit_ = WinCreateWindow(owner_, WC_MLE, "", style, 0, 0, kOwnerCx, kOwnerCy - kStatusCy, owner_, HWND_TOP,
                            kId, nullptr, nullptr);
    ASSERT_NE(edit_, 0u);
    WinSetFocus(HWND_DESKTOP, edit_);
    notices_.clear();
}

// current_ is cleared after the base class has finished, so that a message arriving meanwhile
// still finds the test.
void EditControlTest::TearDown() {
    WindowSystemTest::TearDown();
    current_ = nullptr;
}

MRESULT EditControlTest::owner_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    EditControlTest* t = current_;
    if (msg == WM_CONTROL && t) {
        USHORT code = SHORT2FROMMP(mp1);
        if (code != MLN_SETFOCUS && code != MLN_KILLFOCUS) {
            HWND from = HWNDFROMMP(mp2);
            // Asked while the control is still inside its notification, so the length belongs to
            // that moment.
            ULONG length = ULONGFROMMR(WinSendMsg(from, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
            t->notices_.push_back(Notice{SHORT1FROMMP(mp1), code, length});
        }
        return MRFROMLONG(0);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

std::vector<USHORT> EditControlTest::codes() const {
    std::vector<USHORT> out;
    for (const Notice& n : notices_) out.push_back(n.code);
    return out;
}

// Asks for the size in transfer form, then exports in one go. The extra byte keeps the buffer from
// being empty when the text is. Afterwards count holds the room left, which must be 0.
std::string EditControlTest::exported() {
    ULONG size =
        static_cast<ULONG>(send_long(MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(ULONG(-1))));
    std::vector<char> buffer(size + 1);
    send(MLM_SETIMPORTEXPORT, MPFROMP(buffer.data()), MPFROMLONG(size));
    IPT ipt = 0;
    ULONG count = size;
    ULONG written = static_cast<ULONG>(send_long(MLM_EXPORT, MPFROMP(&ipt), MPFROMP(&count)));
    EXPECT_EQ(written, size);
    EXPECT_EQ(count, 0u);
    return std::string(buffer.data(), written);
}

// transfer_ is a member so that the bytes outlive the call. Undo is reset after the import and the
// notices are cleared last, so a test starts from the loaded text alone.
void EditControlTest::load(std::string_view bytes) {
    send(MLM_DELETE, MPFROMLONG(0), MPFROMLONG(static_cast<ULONG>(send_long(MLM_QUERYTEXTLENGTH))));
    transfer_.assign(bytes.begin(), bytes.end());
    send(MLM_SETIMPORTEXPORT, MPFROMP(transfer_.data()), MPFROMLONG(static_cast<ULONG>(transfer_.size())));
    IPT ipt = 0;
    send(MLM_IMPORT, MPFROMP(&ipt), MPFROMLONG(static_cast<ULONG>(transfer_.size())));
    send(MLM_RESETUNDO);
    select(0, 0);
    notices_.clear();
}

MRESULT EditControlTest::send_key(const pm::display::KeyEvent& key) {
    return WinSendMsg(edit_, WM_CHAR, MPFROMSH2CH(key.flags, key.repeat, key.scancode),
                      MPFROM2SHORT(key.ch, key.vk));
}

void EditControlTest::type(std::string_view text) {
    for (const pm::display::InputEvent& event : test_support::keys_for_text(text))
        send_key(std::get<pm::display::KeyEvent>(event));
}

MRESULT EditControlTest::unicode_key(USHORT ch) {
    return send_key(pm::display::char_key(ch));
}

MRESULT EditControlTest::key(USHORT vk, USHORT flags) {
    return send_key(test_support::virtual_key(vk, flags));
}

void EditControlTest::mouse(ULONG msg, LONG x, LONG y, USHORT flags) {
    WinSendMsg(edit_, msg, MPFROM2SHORT(USHORT(x), USHORT(y)), MPFROM2SHORT(0, flags));
}

POINTL EditControlTest::cell_point(int col, int row) const {
    // The control starts one row below the top of the screen.
    return pm::cell_to_window_point(edit_, col, row + 1);
}

void EditControlTest::click_cell(int col, int row, USHORT flags) {
    POINTL pt = cell_point(col, row);
    mouse(WM_BUTTON1DOWN, pt.x, pt.y, flags);
    mouse(WM_BUTTON1UP, pt.x, pt.y, flags);
}

void EditControlTest::settle() {
    drain();
    pm::refresh_display();
}

// Rows count from the top of the screen here: the control's first row is 1, while cell_point calls
// it 0.
std::string EditControlTest::screen_row(int row) {
    settle();
    return terminal_->screen().row_text(row);
}

const pm::display::Cell& EditControlTest::screen_cell(int col, int row) {
    settle();
    return terminal_->screen().at(col, row);
}

}  // namespace mle_test
