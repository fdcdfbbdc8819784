// The benchmarks' window system, edit control and documents.
#include "bench/edit_control_bench.h"
#include "pm/core/state.h"
#include "pm/display/memory/memory_display.h"
#include "pm/system/install_platform.h"

namespace bench {

// The number keeps neighbouring lines apart: n % 9000 holds the sum at four digits and substr(1)
// drops the first, so n = 7 gives 1007 and then "007". The endings repeat after a thousand lines.
std::string sixty_column_document() {
    static const std::string line = "Sehr geehrte Frau M\x81ller, anbei die \x84nderungen zum Text";  // 54
    std::string text;
    for (int n = 0; text.size() < 65535; ++n) {
        std::string l = line + " " + std::to_string(1000 + n % 9000).substr(1);  // 58 characters
        text += l + "\r\n";
    }
    // The loop stops at the first length of 65535 or more, so the surplus is cut here and the text
    // just fits the limit the constructor sets.
    text.resize(65535);
    return text;
}

EditBench::EditBench() : terminal_(std::make_shared<pm::display::MemoryTerminal>(80, 25)) {
    // No input ever comes from the terminal; the keys are those that key_char and key_virtual
    // send.
    terminal_->set_input_source([](pm::display::MemoryTerminal&, std::optional<std::uint64_t>) {
        return std::vector<pm::display::InputEvent>{};
    });
    pm::install_platform({}, nullptr);  // the edit control's class; no resources
    pm::display::choose_display(std::make_unique<pm::display::MemoryDisplay>(terminal_));
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    WinRegisterClass(hab_, "BenchOwner", WinDefWindowProc, 0, 0);
    // The editor's layout: the client fills the screen below title and menu, the control
    // fills the client below the status strip.
    owner_ = WinCreateWindow(HWND_DESKTOP, "BenchOwner", "", WS_VISIBLE, 0, 0, 640, 400, 0, HWND_TOP, 1,
                             nullptr, nullptr);
    // 640 x 400 on 80 x 25 cells makes a cell 8 x 16, so a height of 384 is 24 rows. Window
    // positions count from the bottom, which leaves the top row free.
    edit_ = WinCreateWindow(owner_, WC_MLE, "", WS_VISIBLE | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL, 0, 0,
                            640, 384, owner_, HWND_TOP, 13, nullptr, nullptr);
    send(MLM_SETTEXTLIMIT, MPFROMLONG(65535));
    send(MLM_SETTABSTOP, MPFROMLONG(64));
    send(MLM_FORMAT, MPFROMLONG(MLFIE_CFTEXT));
    WinSetFocus(HWND_DESKTOP, edit_);
    settle();
}

EditBench::~EditBench() {
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
}

// Leaves the control unpainted; settle() brings the new text to the terminal.
void EditBench::load(const std::string& bytes) {
    send(MLM_DELETE, MPFROMLONG(0), MPFROMLONG(ULONGFROMMR(send(MLM_QUERYTEXTLENGTH))));
    // MLM_SETIMPORTEXPORT only names the buffer and MLM_IMPORT reads it, so the bytes must stay in
    // place between the two messages.
    transfer_.assign(bytes.begin(), bytes.end());
    send(MLM_SETIMPORTEXPORT, MPFROMP(transfer_.data()), MPFROMLONG(static_cast<ULONG>(transfer_.size())));
    IPT ipt = 0;
    send(MLM_IMPORT, MPFROMP(&ipt), MPFROMLONG(static_cast<ULONG>(transfer_.size())));
    send(MLM_RESETUNDO);
}

void EditBench::settle() {
    // Emptied before the refresh, so that whatever these messages paint goes out in the same
    // flush.
    QMSG qmsg;
    while (WinPeekMsg(hab_, &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab_, &qmsg);
    pm::refresh_display();
}

void EditBench::key_char(char ch) {
    // Without the cast a byte above 0x7F could be sign-extended: 0x84 would arrive as 0xFF84.
    WinSendMsg(edit_, WM_CHAR, MPFROMSH2CH(KC_CHAR, 1, 0), MPFROM2SHORT(static_cast<unsigned char>(ch), 0));
}

void EditBench::key_virtual(USHORT vk, USHORT flags) {
    WinSendMsg(edit_, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY | flags, 1, 0), MPFROM2SHORT(0, vk));
}

void EditBench::type_and_take_back() {
    key_char('x');
    // Flushed before Backspace, or the two edits could cancel out with no cell sent.
    settle();
    key_virtual(VK_BACKSPACE);
    settle();
}

}  // namespace bench
