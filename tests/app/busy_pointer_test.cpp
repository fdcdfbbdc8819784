// The busy pointer around loading, saving, clearing and searching, and not around the quick
// commands.
#include <gtest/gtest.h>

#include "tests/app/app_fixture.h"

namespace {

using pm::display::PointerShape;
using pm::display::PointerState;
using test_support::ScriptedUser;

// Scripts are queued on a ScriptedUser and played when run starts the editor. expectPointerHistory
// compares the pointer changes since the previous such check, so its place among the keys decides
// which command a list belongs to. The second member of a PointerState tells whether the pointer
// is shown.
const PointerState kWait{PointerShape::Wait, true};
const PointerState kArrow{PointerShape::Arrow, true};

TEST(BusyPointer, LoadingShowsItAroundTheReadAndAroundTheImport) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "Text");
    ScriptedUser user;
    user.expectPointerHistory({kWait, kArrow, kWait, kArrow});
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

TEST(BusyPointer, SaveNewAndSearchesShowItButTabAndGoToLineDoNot) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "");
    ScriptedUser user;
    user.expectPointerHistory({kWait, kArrow, kWait, kArrow});  // the load
    user.press(VK_TAB);
    user.ctrl('g');
    user.expectDialog("Gehe zu Zeile...");
    user.type("1\n");
    // Tab and Go to line ran since the load; the empty list means neither touched the pointer.
    user.expectPointerHistory({});
    user.ctrl('s');
    user.expectPointerHistory({kWait, kArrow});
    user.ctrl('f');
    user.expectDialog("Suchen");
    user.type("x\n");
    user.expectBox("Text nicht gefunden.", "Suchen").answer(MBID_OK);
    // SearchStep puts the arrow back before the box opens, so the pair comes from the one search.
    user.expectPointerHistory({kWait, kArrow});
    user.ctrl('n');
    user.expectPointerHistory({kWait, kArrow});
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

TEST(BusyPointer, WithoutAMouseThePointerIsShownOnlyWhileBusy) {
    ScriptedUser user;
    user.terminal().set_mouse_present(false);
    user.ctrl('n');
    // The wait shape is set before the pointer appears, and the arrow returns before it is hidden
    // again.
    user.expectPointerHistory({{PointerShape::Wait, false},
                               {PointerShape::Wait, true},
                               {PointerShape::Arrow, true},
                               {PointerShape::Arrow, false}});
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

}  // namespace
