// The dialogs that exist, each with its controls in order and its result. A record whose window
// went without WM_DESTROY reaching WinDefDlgProc is never taken for a later window.
#include <algorithm>
#include <memory>

#include "pm/core/state.h"
#include "pm/dialog/dialog_manager.h"

namespace pm {
namespace {

struct DialogRegistry : PartState {
    std::vector<std::unique_ptr<DialogRecord>> records;
};

std::vector<std::unique_ptr<DialogRecord>>& dialogs() {
    return part_state<DialogRegistry>().records;
}

}  // namespace

DialogRecord* find_dialog(HWND hwnd) {
    const Window* window = find_window(hwnd);
    if (!window) return nullptr;
    for (auto& record : dialogs())
        if (record->hwnd == hwnd && record->window == window) return record.get();
    return nullptr;
}

DialogRecord& add_dialog_record(HWND hwnd, PFNWP frame_proc, ULONG frame_flags) {
    forget_dialog(hwnd);
    auto record = std::make_unique<DialogRecord>();
    record->hwnd = hwnd;
    record->window = find_window(hwnd);
    record->frame_proc = frame_proc;
    record->frame_flags = frame_flags;
    dialogs().push_back(std::move(record));
    return *dialogs().back();
}

void forget_dialog(HWND hwnd) {
    std::erase_if(dialogs(), [hwnd](const auto& record) { return record->hwnd == hwnd; });
}

}  // namespace pm
