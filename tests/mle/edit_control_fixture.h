// An edit control on an 80 x 25 memory terminal, owned by a window that records the control's
// notifications, with functions that send it keys, clicks and requests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/edit_control.h"
#include "platform/window.h"
#include "tests/support/window_system_test.h"

namespace mle_test {

// A WM_CONTROL that reached the owner, and the text length the control reported at that moment.
struct Notice {
    USHORT id = 0;
    USHORT code = 0;
    ULONG length = 0;
    bool operator==(const Notice&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Notice& n);

class EditControlTest : public test_support::WindowSystemTest {
protected:
    static constexpr ULONG kId = 13;
    static constexpr ULONG kStyle = WS_VISIBLE | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL;
    // The owner fills the screen; the control lies below its top row, as in the editor.
    static constexpr LONG kOwnerCx = 640, kOwnerCy = 400, kStatusCy = 16;

    void SetUp() override;
    void TearDown() override;

    // The control, created with the editor's style unless another is given.
    HWND control() const { return edit_; }
    void recreate(ULONG style);

    MRESULT send(ULONG msg, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
        return WinSendMsg(edit_, msg, mp1, mp2);
    }
    LONG send_long(ULONG msg, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
        return LONGFROMMR(send(msg, mp1, mp2));
    }

    // The whole text, read back with MLM_EXPORT in the transfer form set (CR LF by default).
    std::string exported();
    // Replaces everything with bytes in the transfer form through MLM_IMPORT; no history.
    void load(std::string_view bytes);
    // Keys as WM_CHAR straight to the control, as the terminal reports them: each byte of a
    // text as its key (line feeds as Enter), a virtual key with its modifiers.
    void type(std::string_view text);
    MRESULT key(USHORT vk, USHORT flags = 0);
    // A character code page 850 lacks, as a key brings it (its code point).
    MRESULT unicode_key(USHORT ch);
    void select(LONG anchor, LONG cursor) {
        send(MLM_SETSEL, MPFROMLONG(ULONG(anchor)), MPFROMLONG(ULONG(cursor)));
    }
    LONG sel_min() { return send_long(MLM_QUERYSEL, MPFROMSHORT(MLFQS_MINSEL)); }
    LONG sel_max() { return send_long(MLM_QUERYSEL, MPFROMSHORT(MLFQS_MAXSEL)); }
    LONG cursor() { return send_long(MLM_QUERYSEL, MPFROMSHORT(MLFQS_CURSORSEL)); }
    LONG first_char() { return send_long(MLM_QUERYFIRSTCHAR); }
    LONG line_of(LONG ipt) { return send_long(MLM_LINEFROMCHAR, MPFROMLONG(ULONG(ipt))); }

    // Mouse messages at a point in the control's window coordinates, or at one of its cells.
    void mouse(ULONG msg, LONG x, LONG y, USHORT flags = 0);
    void click_cell(int col, int row, USHORT flags = 0);
    POINTL cell_point(int col, int row) const;

    // Dispatches what is queued, paints, and sends the screen out.
    void settle();
    std::string screen_row(int row);
    const pm::display::Cell& screen_cell(int col, int row);

    // Notifications seen so far (MLN_SETFOCUS and MLN_KILLFOCUS left out).
    const std::vector<Notice>& notices() const { return notices_; }
    std::vector<USHORT> codes() const;
    void forget_notices() { notices_.clear(); }

    HWND owner_ = 0;
    HWND edit_ = 0;
    std::vector<char> transfer_;

private:
    MRESULT send_key(const pm::display::KeyEvent& key);
    static MRESULT owner_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    static EditControlTest* current_;
    std::vector<Notice> notices_;
};

}  // namespace mle_test
