// The dialog tests' fixture: owner window, recording dialog procedure, dialogs built in code.
#include "tests/support/dialog_fixture.h"

#include "pm/core/testing.h"
#include "pm/core/window.h"
#include "pm/dialog/dialog_manager.h"

namespace dialog_test {

// Gives each dialog test a live owner window and lets it answer dialog messages through its own
// handler. dialog_proc is static and has no fixture of its own, so SetUp leaves the running one in
// current_ for it to find. A test builds a dialog with make_dialog and hands it to run_dialog,
// which also destroys it, so the handle must not be used afterwards.
DialogTest* DialogTest::current_ = nullptr;

void DialogTest::SetUp() {
    current_ = this;
    WindowSystemTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(hab_, "Owner", WinDefWindowProc, 0, 0));
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SHELLPOSITION;
    owner_frame_ =
        WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "Owner", "Besitzer", 0, 0, 0, &owner_);
    ASSERT_NE(owner_, 0u);
    WinSetFocus(HWND_DESKTOP, owner_);
}

void DialogTest::TearDown() {
    // The owner goes while the window system still runs, and current_ is cleared last, so dialog
    // messages sent during the teardown can still reach the handler.
    WinDestroyWindow(owner_frame_);
    WindowSystemTest::TearDown();
    current_ = nullptr;
}

std::vector<Seen> DialogTest::seen_by_owner(const std::vector<ULONG>& only) const {
    return test_support::seen_by(owner_log_, only);
}
std::vector<Seen> DialogTest::seen_by_dialog(const std::vector<ULONG>& only) const {
    return test_support::seen_by(dialog_log_, only);
}

MRESULT DialogTest::dialog_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // An answer of 0 counts as an answer; only an empty optional passes the message on to
    // WinDefDlgProc.
    if (current_ && current_->dialog_handler_)
        if (auto answer = current_->dialog_handler_(hwnd, msg, mp1, mp2)) return *answer;
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

HWND DialogTest::make_dialog(int cols, int rows, const std::vector<ControlDescription>& controls) {
    const HWND dialog =
        pm::create_dialog(owner_, "Probe", pm::place_centred(owner_, cols, rows), dialog_proc, 1);
    for (const ControlDescription& c : controls)
        pm::add_dialog_control(dialog, c.window_class, c.text, c.style, c.cells, c.id);
    return dialog;
}

ULONG DialogTest::run_dialog(HWND dialog, USHORT focus_id) {
    const ULONG result = pm::process_dialog(dialog, WinWindowFromID(dialog, focus_id), nullptr);
    WinDestroyWindow(dialog);
    pm::forget_dialog(dialog);
    return result;
}

HWND DialogTest::top_dialog() {
    // The front of the list is taken as the topmost window; without any window the result is 0.
    const auto tops = pm::testing::top_level_windows();
    return tops.empty() ? 0 : tops.front();
}

pm::display::KeyEvent key(USHORT vk, USHORT flags) {
    return test_support::virtual_key(vk, flags);
}
pm::display::KeyEvent ch(unsigned char c, USHORT flags) {
    return test_support::character_key(c, flags);
}
Events text(std::string_view cp850) {
    return test_support::keys_for_text(cp850);
}

test_support::Position cell_of(HWND dialog, ULONG id) {
    // Aims at the middle of the control's first row: one at column 10 and 8 cells wide gives
    // column 14.
    const pm::CellRect cells = pm::screen_cells(WinWindowFromID(dialog, id));
    return {cells.col + cells.cols / 2, cells.row};
}

}  // namespace dialog_test
