// Introspection of the running window system for tests and the scripted user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"
#include "pm/display/display.h"

namespace pm::testing {

struct PointerRecord {
    display::PointerShape shape = display::PointerShape::Arrow;
    bool shown = true;
    bool operator==(const PointerRecord&) const = default;
};

// Whether the window system is running (between WinInitialize and WinTerminate).
bool running();
// The display the window system draws on, or nullptr when it is not running.
display::Display* current_display();
// Top-level windows from the topmost down; only visible ones unless all is set.
std::vector<HWND> top_level_windows(bool all = false);
// The first window (depth first, topmost first) of a class ("Edit", or "#1" for frames) and/or
// with a window text; an empty argument matches every window.
HWND find_window(std::string_view class_name, std::string_view text = {});
std::string window_text(HWND hwnd);
std::string window_class(HWND hwnd);
// Every pointer change (WinSetPointer, WinShowPointer) since WinInitialize, oldest first.
const std::vector<PointerRecord>& pointer_history();
HWND focus();
// Number of messages waiting in the queue (posted and input not yet fetched).
std::size_t queued_messages();

// How a message reached a window procedure: sent (WinSendMsg), or taken from the queue and
// dispatched (WinDispatchMsg).
enum class Delivery : std::uint8_t { Sent, Posted };
// Told of each message just before a window procedure receives it, for message recorders.
using MessageObserver = void (*)(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, Delivery delivery);
inline MessageObserver message_observer = nullptr;
// How many calls of WinDefWindowProc are running, so that recorders can tell what it sends.
inline int default_procedure_depth = 0;

}  // namespace pm::testing
