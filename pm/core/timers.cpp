// Timers: WinStartTimer and WinStopTimer on the display's clock.
#include "pm/core/timers.h"

#include <algorithm>

#include "pm/core/state.h"

namespace pm {

void forget_timers_of(HWND hwnd) {
    std::erase_if(state().timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

// With now at 100 and timers due at 90 and 70, the one due at 70 wins; on a tie the earlier entry
// stays. The pointer leads into the timers vector, so use it before a timer is added or removed.
Timer* next_timer(std::uint64_t now, HWND filter) {
    Timer* best = nullptr;
    for (Timer& t : state().timers) {
        if (t.due > now) continue;
        if (filter && !message_matches_window(t.hwnd, filter)) continue;
        if (!best || t.due < best->due) best = &t;
    }
    return best;
}

std::optional<std::uint64_t> time_to_next_timer(std::uint64_t now, HWND filter) {
    std::optional<std::uint64_t> wait;
    for (const Timer& t : state().timers) {
        if (filter && !message_matches_window(t.hwnd, filter)) continue;
        // The subtraction is unsigned, so an overdue timer must be caught here or it would give a
        // huge wait.
        const std::uint64_t left = t.due > now ? t.due - now : 0;
        if (!wait || left < *wait) wait = left;
    }
    return wait;
}

}  // namespace pm

using namespace pm;

ULONG WinStartTimer(HAB /*hab*/, HWND hwnd, ULONG idTimer, ULONG dtTimeout) {
    State* s = state_if_any();
    if (!s || (hwnd && !find_window(hwnd))) return 0;
    // Without a window, id 0 asks for a fresh id, which the caller needs to stop the timer. With a
    // window, id 0 is refused below.
    if (!hwnd && idTimer == 0) idTimer = static_cast<ULONG>(s->new_handle());
    if (idTimer == 0) return 0;
    // An interval of 0 would leave the timer due again at the very moment its tick is taken.
    const std::uint64_t interval = std::max<ULONG>(dtTimeout, 1);
    const std::uint64_t due = s->display->now_ms() + interval;
    // Window and id together name one timer, so starting it again restarts its countdown instead
    // of adding a second.
    for (Timer& t : s->timers) {
        if (t.hwnd == hwnd && t.id == idTimer) {
            t.interval = interval;
            t.due = due;
            return idTimer;
        }
    }
    s->timers.push_back(Timer{hwnd, idTimer, interval, due});
    return idTimer;
}

BOOL WinStopTimer(HAB /*hab*/, HWND hwnd, ULONG idTimer) {
    State* s = state_if_any();
    if (!s) return FALSE;
    const auto removed =
        std::erase_if(s->timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == idTimer; });
    return removed ? TRUE : FALSE;
}
