// Windows: creation and its refusal, destruction order, the window tree, texts, subclassing,
// position and size messages.
#include <gtest/gtest.h>

#include "pm/core/messages.h"
#include "pm/core/testing.h"
#include "tests/core/core_fixture.h"

using namespace core_test;

namespace {

class Windows : public CoreTest {};

TEST_F(Windows, CreateTellsTheWindowItsControlDataAndParameters) {
    // The window procedure is passed as a plain function pointer, so its lambda cannot capture; it
    // shares data with the test through statics.
    static int control_data;
    static pm::CreateParams params;
    // Set here and not at the declaration, since a static is initialized once per process and a
    // repeated test would start from 6.
    control_data = 5;
    HWND parent = make(HWND_DESKTOP, 0, 0, 160, 160);
    WinRegisterClass(
        hab_, "Probe",
        [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
            if (msg == WM_CREATE) {
                *static_cast<int*>(mp1) += 1;
                // Copied during WM_CREATE, so the checks below do not depend on the structure
                // outliving the message.
                params = *static_cast<pm::CreateParams*>(mp2);
            }
            return WinDefWindowProc(h, msg, mp1, mp2);
        },
        0, 0);
    HWND w = WinCreateWindow(parent, "Probe", "Hallo", WS_VISIBLE, 8, 16, 40, 32, parent, HWND_TOP, 12,
                             &control_data, nullptr);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(params.parent, parent);
    EXPECT_EQ(params.style, WS_VISIBLE);
    EXPECT_EQ(params.cx, 40);
    EXPECT_EQ(params.id, 12u);
    EXPECT_STREQ(params.class_name, "Probe");
    // 5 plus one: WM_CREATE came once, and its mp1 was the caller's own pointer, not a copy of the
    // data.
    EXPECT_EQ(control_data, 6);
    EXPECT_EQ(WinQueryWindow(w, QW_PARENT), parent);
    EXPECT_EQ(WinQueryWindow(w, QW_OWNER), parent);
    EXPECT_EQ(WinQueryWindowUShort(w, QWS_ID), 12);
    EXPECT_EQ(WinWindowFromID(parent, 12), w);
    EXPECT_EQ(pm::testing::window_text(w), "Hallo");
    EXPECT_TRUE(WinIsWindowVisible(w));
    SWP swp;
    ASSERT_TRUE(WinQueryWindowPos(w, &swp));
    EXPECT_EQ(swp.x, 8);
    EXPECT_EQ(swp.y, 16);
    EXPECT_EQ(swp.cx, 40);
    EXPECT_EQ(swp.cy, 32);
}

TEST_F(Windows, CreationMessagesComeInOrder) {
    HWND w = make(HWND_DESKTOP, 0, 0, 40, 32, WS_VISIBLE);
    const auto got = seen({WM_CREATE, WM_SIZE, WM_SHOW});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].msg, ULONG(WM_CREATE));
    // The size before creation counts as 0 x 0, which packs to 0 in mp1; mp2 holds the new 40 x
    // 32.
    EXPECT_EQ(got[1], (Seen{w, WM_SIZE, 0, ULONGFROMMP(MPFROM2SHORT(40, 32))}));
    EXPECT_EQ(got[2], (Seen{w, WM_SHOW, TRUE, 0}));
}

TEST_F(Windows, CreationFailsWhenCreateAnswersTrueAndItsChildrenGo) {
    static HWND child = 0;
    WinRegisterClass(
        hab_, "Refuser",
        [](HWND h, ULONG msg, MPARAM, MPARAM) -> MRESULT {
            // Other messages are answered with null and do not reach WinDefWindowProc.
            if (msg != WM_CREATE) return nullptr;
            // Made while its parent is still being created, so the refusal that follows has to
            // destroy a window that already exists.
            child = WinCreateWindow(h, "Spy", "", WS_VISIBLE, 0, 0, 8, 16, 0, HWND_TOP, 1, nullptr, nullptr);
            return MRFROMLONG(TRUE);
        },
        0, 0);
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "Refuser", "", WS_VISIBLE, 0, 0, 80, 32, 0, HWND_TOP, 0, nullptr,
                              nullptr),
              0u);
    EXPECT_FALSE(WinIsWindow(hab_, child));
    // The recorder watches the Spy class, so this shows the child's WM_DESTROY and says nothing
    // about one sent to the Refuser window.
    EXPECT_EQ(seen({WM_DESTROY}), (std::vector<Seen>{{child, WM_DESTROY, 0, 0}}));
    EXPECT_TRUE(pm::testing::top_level_windows(true).empty());
}

TEST_F(Windows, UnknownClassCreatesNothing) {
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "Nobody", "", 0, 0, 0, 8, 8, 0, HWND_TOP, 0, nullptr, nullptr),
              0u);
}

TEST_F(Windows, DestroyTellsTheWindowFirstThenItsChildren) {
    HWND parent = make(HWND_DESKTOP, 0, 0, 80, 64);
    HWND a = make(parent, 0, 0, 8, 16);
    HWND b = make(parent, 8, 0, 8, 16);
    HWND grandchild = make(a, 0, 0, 8, 16);
    bool children_alive_at_destroy = false;
    on(parent, [&](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        // Asked during the parent's own WM_DESTROY: at that moment its children must still be
        // there for it to use.
        if (msg == WM_DESTROY) children_alive_at_destroy = WinIsWindow(hab_, a) && WinIsWindow(hab_, b);
        return WinDefWindowProc(h, msg, mp1, mp2);
    });
    EXPECT_TRUE(WinDestroyWindow(parent));
    EXPECT_TRUE(children_alive_at_destroy);
    const auto got = seen({WM_DESTROY});
    // One each for parent, a, b and grandchild. Only the parent's first place is checked; the
    // order among those below it is left open.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].hwnd, parent);
    for (HWND h : {parent, a, b, grandchild}) EXPECT_FALSE(WinIsWindow(hab_, h));
    // The handle is dead by now, so a second destroy answers FALSE and does nothing more.
    EXPECT_FALSE(WinDestroyWindow(parent));
}

TEST_F(Windows, DestroyingAChildInsideTheParentsDestroyIsFine) {
    HWND parent = make(HWND_DESKTOP, 0, 0, 80, 64);
    HWND edit = make(parent, 0, 0, 8, 16);
    on(parent, [&](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        // Removes a child while the parent's destruction is under way, so that the later pass over
        // the children must cope with one already gone.
        if (msg == WM_DESTROY) WinDestroyWindow(edit);
        return WinDefWindowProc(h, msg, mp1, mp2);
    });
    WinDestroyWindow(parent);
    // One for each window: edit is told once, although its parent's destruction would have reached
    // it as well.
    EXPECT_EQ(seen({WM_DESTROY}).size(), 2u);
}

TEST_F(Windows, HandlesAreNotReused) {
    HWND first = make(HWND_DESKTOP, 0, 0, 8, 16);
    WinDestroyWindow(first);
    HWND second = make(HWND_DESKTOP, 0, 0, 8, 16);
    EXPECT_NE(first, second);
    // Real handles lie above the special values such as HWND_BOTTOM, which are passed in the same
    // parameters and must not be mistaken for windows.
    EXPECT_GT(first, HWND_BOTTOM);
}

TEST_F(Windows, TreeQueriesFollowTheZOrder) {
    HWND parent = make(HWND_DESKTOP, 0, 0, 80, 64);
    HWND bottom = make(parent, 0, 0, 8, 16);
    // make() inserts at HWND_TOP, so the window created later lies above its sibling.
    HWND top = make(parent, 0, 0, 8, 16);
    EXPECT_EQ(WinQueryWindow(parent, QW_TOP), top);
    EXPECT_EQ(WinQueryWindow(parent, QW_BOTTOM), bottom);
    // QW_NEXT goes down the z-order and QW_PREV goes up; past the lowest window the answer is 0.
    EXPECT_EQ(WinQueryWindow(top, QW_NEXT), bottom);
    EXPECT_EQ(WinQueryWindow(bottom, QW_PREV), top);
    EXPECT_EQ(WinQueryWindow(bottom, QW_NEXT), 0u);
    // SWP_ZORDER alone is set, so the zeros for place and size are ignored.
    WinSetWindowPos(bottom, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(WinQueryWindow(parent, QW_TOP), bottom);
    EXPECT_EQ(WinQueryWindow(parent, QW_PARENT), HWND_DESKTOP);
}

TEST_F(Windows, SettingTheTextNotifiesTheWindow) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16);
    forget_seen();
    WinSetWindowText(w, "MORVEX -- brief.txt");
    EXPECT_EQ(seen({pm::WM_TEXTCHANGED}).size(), 1u);
    // Room for six characters and the closing null: the text is cut to "MORVEX" and the answer, 6,
    // leaves the null out.
    char buffer[7];
    EXPECT_EQ(WinQueryWindowText(w, sizeof buffer, buffer), 6);
    EXPECT_STREQ(buffer, "MORVEX");
    // The length of the whole text, 6 + 4 + 9 characters, whatever an earlier query had room for.
    EXPECT_EQ(WinQueryWindowTextLength(w), 19);
}

TEST_F(Windows, SubclassingPutsTheNewProcedureFirst) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16);
    static std::vector<ULONG> reached_class_procedure;
    reached_class_procedure.clear();
    // This handler is called from spy_proc, the class procedure, so what it notes is what got past
    // the subclass.
    on(w, [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) {
        reached_class_procedure.push_back(msg);
        return WinDefWindowProc(h, msg, mp1, mp2);
    });
    // Static because the subclass procedure cannot capture, yet needs the earlier procedure to
    // pass messages on.
    static PFNWP old = nullptr;
    static int through_subclass;
    through_subclass = 0;
    old = WinSubclassWindow(w, [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg == WM_USER) {
            ++through_subclass;
            return MRFROMLONG(1);  // consumed
        }
        return old(h, msg, mp1, mp2);
    });
    ASSERT_NE(old, nullptr);
    forget_seen();
    EXPECT_EQ(LONGFROMMR(WinSendMsg(w, WM_USER, MPVOID, MPVOID)), 1);
    WinSendMsg(w, WM_USER + 1, MPVOID, MPVOID);
    EXPECT_EQ(through_subclass, 1);
    // WM_USER is missing because the subclass answered it without calling old; WM_USER + 1 was
    // passed on.
    EXPECT_EQ(reached_class_procedure, std::vector<ULONG>{WM_USER + 1});
}

struct PosCase {
    const char* name;
    ULONG fl;
    LONG x, y, cx, cy;
    // The expected messages in the order they should come; empty when the request changes nothing.
    std::vector<ULONG> messages;
    friend void PrintTo(const PosCase& c, std::ostream* os) { *os << c.name; }
};

class Positions : public CoreTest, public ::testing::WithParamInterface<PosCase> {};

TEST_P(Positions, SendSizeMoveAndShowAsTheyChange) {
    const PosCase& c = GetParam();
    HWND w = make(HWND_DESKTOP, 8, 16, 80, 32, WS_VISIBLE);
    // Drops the WM_SIZE and WM_SHOW of the creation, which would otherwise be counted with those
    // of the request.
    forget_seen();
    WinSetWindowPos(w, 0, c.x, c.y, c.cx, c.cy, c.fl);
    std::vector<ULONG> got;
    for (const Seen& s : seen({WM_SIZE, WM_MOVE, WM_SHOW})) got.push_back(s.msg);
    EXPECT_EQ(got, c.messages);
}

// Each case starts from a visible 80 x 32 window at 8, 16. SameSize asks for what is already there
// and sends nothing. SizeNotAskedFor gives 160 x 160 without SWP_SIZE, so just the move counts.
// Both sends WM_SIZE before WM_MOVE.
INSTANTIATE_TEST_SUITE_P(Changes, Positions,
                         ::testing::Values(PosCase{"SameSize", SWP_SIZE, 0, 0, 80, 32, {}},
                                           PosCase{"NewSize", SWP_SIZE, 0, 0, 160, 32, {WM_SIZE}},
                                           PosCase{"NewPlace", SWP_MOVE, 16, 16, 0, 0, {WM_MOVE}},
                                           PosCase{"SizeNotAskedFor", SWP_MOVE, 16, 16, 160, 160, {WM_MOVE}},
                                           PosCase{
                                               "Both", SWP_MOVE | SWP_SIZE, 0, 0, 8, 8, {WM_SIZE, WM_MOVE}},
                                           PosCase{"Hide", SWP_HIDE, 0, 0, 0, 0, {WM_SHOW}},
                                           PosCase{"ShowWhenShown", SWP_SHOW, 0, 0, 0, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Windows, SizeMessageCarriesOldAndNewSize) {
    HWND w = make(HWND_DESKTOP, 0, 0, 80, 32);
    forget_seen();
    WinSetWindowPos(w, 0, 0, 0, 640, 384, SWP_SIZE);
    EXPECT_EQ(seen({WM_SIZE}), (std::vector<Seen>{{w, WM_SIZE, ULONGFROMMP(MPFROM2SHORT(80, 32)),
                                                   ULONGFROMMP(MPFROM2SHORT(640, 384))}}));
    RECTL r;
    WinQueryWindowRect(w, &r);
    // The rectangle is in the window's own coordinates, starting at 0, 0, so its right and top
    // edges equal the width and height.
    EXPECT_EQ(r.xRight, 640);
    EXPECT_EQ(r.yTop, 384);
}

TEST_F(Windows, TheWindowMayAdjustAPositionRequest) {
    HWND w = make(HWND_DESKTOP, 0, 0, 80, 32);
    on(w, [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg == WM_ADJUSTWINDOWPOS) {
            // mp1 points to the pending request itself, and changes made here take effect before
            // the window is placed.
            auto* swp = static_cast<SWP*>(PVOIDFROMMP(mp1));
            swp->cx = std::max<LONG>(swp->cx, 64);  // a smallest width
            // Without this flag the requested 40, 40 is ignored and x stays 0.
            swp->fl &= ~SWP_MOVE;
        }
        return WinDefWindowProc(h, msg, mp1, mp2);
    });
    WinSetWindowPos(w, 0, 40, 40, 8, 16, SWP_MOVE | SWP_SIZE);
    SWP swp;
    WinQueryWindowPos(w, &swp);
    // The 8 asked for was raised to the minimum of 64; the height of 16 went through unchanged.
    EXPECT_EQ(swp.cx, 64);
    EXPECT_EQ(swp.cy, 16);
    EXPECT_EQ(swp.x, 0);
}

TEST_F(Windows, EnablingTellsTheWindowOnlyOnChange) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16);
    forget_seen();
    WinEnableWindow(w, FALSE);
    // Already disabled, so this call must not send a second WM_ENABLE.
    WinEnableWindow(w, FALSE);
    EXPECT_FALSE(WinIsWindowEnabled(w));
    WinEnableWindow(w, TRUE);
    EXPECT_TRUE(WinIsWindowEnabled(w));
    EXPECT_EQ(seen({WM_ENABLE}), (std::vector<Seen>{{w, WM_ENABLE, FALSE, 0}, {w, WM_ENABLE, TRUE, 0}}));
}

TEST_F(Windows, VisibilityNeedsEveryParentShown) {
    HWND parent = make(HWND_DESKTOP, 0, 0, 80, 64, 0);
    HWND child = make(parent, 0, 0, 8, 16, WS_VISIBLE);
    // The child has WS_VISIBLE itself, but its hidden parent hides it too; showing the parent is
    // enough to change the answer.
    EXPECT_FALSE(WinIsWindowVisible(child));
    WinShowWindow(parent, TRUE);
    EXPECT_TRUE(WinIsWindowVisible(child));
}

TEST_F(Windows, WindowWordsAndAnchorBlock) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16);
    int x = 0;
    EXPECT_TRUE(WinSetWindowPtr(w, QWL_USER, &x));
    EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), &x);
    EXPECT_EQ(WinQueryAnchorBlock(w), hab_);
}

TEST_F(Windows, QueuedMessagesGoWithTheWindowButAQuitStays) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinPostMsg(w, WM_USER, MPVOID, MPVOID);
    // Sent, not posted, so the quit is already in the queue when the window is destroyed.
    WinSendMsg(w, WM_CLOSE, MPVOID, MPVOID);  // posts WM_QUIT to w
    WinDestroyWindow(w);
    QMSG q;
    // The first fetch already gives the quit: the WM_USER posted before it went away with w.
    EXPECT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, ULONG(WM_QUIT));
    // The quit was posted to w but outlives it, so it no longer names a window.
    EXPECT_EQ(q.hwnd, 0u);
}

}  // namespace
