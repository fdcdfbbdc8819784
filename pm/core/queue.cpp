// The message queue: sending, posting, fetching (posted and input, then painting, then timers),
// dispatching, and shutdown requests.
#include <algorithm>

#include "pm/core/state.h"
#include "pm/core/timers.h"

namespace pm {

bool message_matches_window(HWND hwnd, HWND filter) {
    return !filter || is_within(hwnd, filter);
}

QMSG make_queue_msg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    State& s = state();
    return QMSG{hwnd, msg, mp1, mp2, static_cast<ULONG>(s.display->now_ms()), s.pointer_pos, 0};
}

namespace {

struct Filter {
    HWND hwnd = 0;
    ULONG first = 0;
    ULONG last = 0;

    bool accepts_msg(ULONG msg) const {
        if (first == 0 && last == 0) return true;
        if (first <= last) return msg >= first && msg <= last;
        return msg >= first || msg <= last;  // a reversed range leaves out the messages between
    }
    bool accepts(HWND target, ULONG msg) const {
        return accepts_msg(msg) && (!hwnd || message_matches_window(target, hwnd));
    }
};

// The next posted message the filter takes. A shutdown's quit waits behind the messages posted
// after it: what the program queued for itself (such as marking a document it just loaded as
// unchanged) is done before the request to end is answered.
std::optional<QMSG> take_posted(const Filter& f, bool remove) {
    auto& posted = state().posted;
    const auto accepted = [&](const QMSG& m) { return f.accepts(m.hwnd, m.msg); };
    auto it = std::find_if(posted.begin(), posted.end(), [&](const QMSG& m) {
        return accepted(m) && !(m.msg == WM_QUIT && m.reserved == kShutdownQuit);
    });
    if (it == posted.end()) it = std::find_if(posted.begin(), posted.end(), accepted);
    if (it == posted.end()) return std::nullopt;
    QMSG m = *it;
    if (remove) posted.erase(it);
    return m;
}

std::optional<QMSG> take_paint(const Filter& f) {
    if (!f.accepts_msg(WM_PAINT)) return std::nullopt;
    State& s = state();
    update_layout();
    auto& list = s.invalid_windows;
    std::erase_if(list, [](HWND h) {
        Window* w = find_window(h);
        if (w && !w->invalid.empty() && is_showing(*w)) return false;
        if (w) w->invalid = {};  // a hidden window repaints in full when it is shown again
        return true;
    });
    for (HWND h : list)
        if (!f.hwnd || message_matches_window(h, f.hwnd)) return make_queue_msg(h, WM_PAINT, MPVOID, MPVOID);
    return std::nullopt;
}

std::optional<QMSG> take_timer(const Filter& f, bool remove) {
    if (!f.accepts_msg(WM_TIMER)) return std::nullopt;
    State& s = state();
    const std::uint64_t now = s.display->now_ms();
    Timer* t = next_timer(now, f.hwnd);
    if (!t) return std::nullopt;
    QMSG m = make_queue_msg(t->hwnd, WM_TIMER, MPFROMLONG(t->id), MPVOID);
    if (remove) t->due = now + t->interval;  // one tick however long the program was busy
    return m;
}

// The next message without waiting: posted and input first, then painting, then timers. Input
// is routed as it is taken, so keys typed ahead reach the focus of that moment; input that the
// filter leaves out waits, and so does everything typed after it.
std::optional<QMSG> fetch(const Filter& f, bool remove) {
    State& s = state();
    while (true) {
        if (auto m = take_posted(f, remove)) return m;
        if (s.input.empty()) break;
        if (auto in = peek_input()) {
            if (!f.accepts(in->msg.hwnd, in->msg.msg)) break;
            if (remove) take_input(*in);
            return in->msg;
        }
    }
    if (auto m = take_paint(f)) return m;
    return take_timer(f, remove);
}

void translate(QMSG& msg) {
    if (msg.msg == WM_CHAR && hooks().translate_accelerator) hooks().translate_accelerator(msg);
}

void take_display_input(std::optional<std::uint64_t> timeout) {
    State& s = state();
    for (auto& event : s.display->wait_input(timeout)) s.input.push_back(std::move(event));
}

}  // namespace

}  // namespace pm

using namespace pm;

HMQ WinCreateMsgQueue(HAB /*hab*/, LONG /*cmsg*/) {
    State* s = state_if_any();
    if (!s) return 0;
    if (!s->hmq) s->hmq = s->new_handle();
    return s->hmq;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
    State* s = state_if_any();
    if (!s || !hmq || hmq != s->hmq) return FALSE;
    s->posted.clear();
    s->hmq = 0;
    return TRUE;
}

// Calls the window's procedure, telling a test's message observer first.
static MRESULT deliver(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, testing::Delivery delivery) {
    Window* w = find_window(hwnd);
    if (!w || !w->proc) return nullptr;
    if (testing::message_observer) testing::message_observer(hwnd, msg, mp1, mp2, delivery);
    return w->proc(hwnd, msg, mp1, mp2);
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return deliver(hwnd, msg, mp1, mp2, testing::Delivery::Sent);
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    State* s = state_if_any();
    if (!s || (hwnd && !find_window(hwnd))) return FALSE;
    s->posted.push_back(make_queue_msg(hwnd, msg, mp1, mp2));
    return TRUE;
}

BOOL WinGetMsg(HAB /*hab*/, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast) {
    State* s = state_if_any();
    if (!s || !pqmsg) return FALSE;
    const Filter f{hwndFilter, msgFilterFirst, msgFilterLast};
    while (true) {
        if (auto m = fetch(f, true)) {
            *pqmsg = *m;
            translate(*pqmsg);
            return pqmsg->msg == WM_QUIT ? FALSE : TRUE;
        }
        if (s->terminal_lost) {
            *pqmsg = make_queue_msg(0, WM_QUIT, MPVOID, MPVOID);
            return FALSE;
        }
        refresh_display();
        // Timers the filter leaves out must not cut the wait short.
        take_display_input(f.accepts_msg(WM_TIMER) ? time_to_next_timer(s->display->now_ms(), hwndFilter)
                                                   : std::nullopt);
    }
}

BOOL WinPeekMsg(HAB /*hab*/, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast,
                ULONG fl) {
    State* s = state_if_any();
    if (!s || !pqmsg) return FALSE;
    const Filter f{hwndFilter, msgFilterFirst, msgFilterLast};
    const bool remove = (fl & PM_REMOVE) != 0;
    auto m = fetch(f, remove);
    if (!m && !s->terminal_lost) {
        take_display_input(0);
        m = fetch(f, remove);
    }
    if (!m) return FALSE;
    *pqmsg = *m;
    if (remove) translate(*pqmsg);
    return TRUE;
}

MRESULT WinDispatchMsg(HAB /*hab*/, PQMSG pqmsg) {
    if (!pqmsg) return nullptr;
    Window* w = find_window(pqmsg->hwnd);
    if (!w) return nullptr;
    if (pqmsg->msg != WM_PAINT)
        return deliver(pqmsg->hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2, testing::Delivery::Posted);
    // A window that does not paint in answer to WM_PAINT is taken as painted, so it is not asked again.
    const unsigned before = w->begin_paints;
    MRESULT r = deliver(pqmsg->hwnd, WM_PAINT, pqmsg->mp1, pqmsg->mp2, testing::Delivery::Posted);
    if (Window* after = find_window(pqmsg->hwnd); after && after->begin_paints == before) after->invalid = {};
    return r;
}

BOOL WinCancelShutdown(HMQ hmq, BOOL fCancelAlways) {
    State* s = state_if_any();
    if (!s || hmq != s->hmq) return FALSE;
    if (fCancelAlways) s->cancel_shutdown_always = true;
    std::erase_if(s->posted, [](const QMSG& m) { return m.msg == WM_QUIT && m.reserved == kShutdownQuit; });
    return TRUE;
}
