// A running window system on an 80 x 25 memory terminal with one edit control in the editor's
// place and style, and the documents the benchmarks work on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/edit_control.h"
#include "platform/window.h"
#include "pm/display/memory/memory_terminal.h"

namespace bench {

// 65535 bytes of 60-byte lines (58 characters and CR LF), the last one cut short.
std::string sixty_column_document();

class EditBench {
public:
    EditBench();
    ~EditBench();
    EditBench(const EditBench&) = delete;
    EditBench& operator=(const EditBench&) = delete;

    HWND edit() const { return edit_; }
    MRESULT send(ULONG msg, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
        return WinSendMsg(edit_, msg, mp1, mp2);
    }
    // Replaces the text with bytes in transfer form (MLM_IMPORT at 0 into an emptied control).
    void load(const std::string& bytes);
    // Dispatches what waits, paints what is invalid and sends the changed cells to the terminal.
    void settle();
    void key_char(char ch);
    void key_virtual(USHORT vk, USHORT flags = 0);
    // A character typed and taken back with Backspace, each key painted and flushed.
    void type_and_take_back();
    const pm::display::MemoryTerminal& terminal() const { return *terminal_; }

private:
    std::shared_ptr<pm::display::MemoryTerminal> terminal_;
    HAB hab_ = 0;
    HMQ hmq_ = 0;
    HWND owner_ = 0;
    HWND edit_ = 0;
    std::vector<char> transfer_;
};

}  // namespace bench
