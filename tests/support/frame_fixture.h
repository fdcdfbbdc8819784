// A running window system on an 80 x 25 memory terminal with a standard frame window of the
// editor's resources (menu and accelerators under id 10) and a recording client.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"
#include "tests/support/window_system_test.h"

namespace frame_test {

// A message as the client's procedure received it; for WM_MINMAXFRAME also the SWP's flags.
struct ClientMessage {
    ULONG msg = 0;
    ULONG mp1 = 0;
    ULONG mp2 = 0;
    ULONG swp_flags = 0;
};
std::ostream& operator<<(std::ostream& os, const ClientMessage& m);

class FrameTest : public test_support::WindowSystemTest {
protected:
    static constexpr const char* kClientClass = "Client";

    void SetUp() override;
    void TearDown() override;

    // The standard window, created visible, with the title "Titel"; it starts maximised.
    void create(ULONG flags = FCF_STANDARD, ULONG id = 10);
    // Answers the client's messages before the recording default (WinDefWindowProc) would.
    void on_client(std::function<bool(ULONG msg, MPARAM mp1, MPARAM mp2)> handler) {
        handler_ = std::move(handler);
    }

    // The client's messages among these (all when empty), and forgetting them.
    std::vector<ClientMessage> client_messages(std::vector<ULONG> only = {}) const;
    void forget() { seen_.clear(); }
    // The commands the client received as WM_COMMAND, with their sources.
    std::vector<std::pair<USHORT, USHORT>> commands() const;

    // What the window system has drawn: a row's text and a cell.
    std::string row(int r) const;
    const pm::display::Cell& cell(int col, int r) const;
    // The frame's or a window's place in screen cells: {col, row, cols, rows}.
    std::vector<int> cells_of(HWND hwnd) const;
    // The standard window starts maximised: restores it, then moves and sizes it to these
    // screen cells.
    void place(int col, int r, int cols, int rows);

    HWND frame_ = 0;
    HWND client_ = 0;

private:
    static MRESULT client_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    static FrameTest* current_;
    std::function<bool(ULONG, MPARAM, MPARAM)> handler_;
    std::vector<ClientMessage> seen_;
};

}  // namespace frame_test
