// The program's four stored dialog templates: read, snapped to cells without overlap and with
// every text fitting, and the Tab order they give.
#include <gtest/gtest.h>

#include "platform/window.h"
#include "pm/core/resources.h"
#include "pm/dialog/dialog_layout.h"
#include "resources/ids.h"

namespace {

// What one stored template must give. The id serves both to find the resource and to check the
// frame's own id.
struct Expected {
    std::uint16_t id;
    std::size_t size;
    const char* title;
    std::vector<USHORT> tab_order;  // the ids of the items with WS_TABSTOP, in stored order
};

// Tab order follows stored order, so the ids are listed in that order, not by their place on the
// screen. In Replace, DID_CANCEL comes last, after the two replace buttons.
const Expected kTemplates[] = {
    {IDD_ABOUT, 320, "Produktinformation", {DID_OK}},
    {IDD_FIND, 265, "Suchen", {IDC_FINDTEXT, DID_OK, DID_CANCEL}},
    {IDD_REPLACE,
     436,
     "Ersetzen",
     {IDC_SEARCHTEXT, IDC_CHANGETEXT, DID_OK, IDC_REPLACE, IDC_REPLACEALL, DID_CANCEL}},
    {IDD_GOTOLINE, 211, "Gehe zu Zeile...", {IDC_LINENUMBER, DID_OK, DID_CANCEL}},
};

TEST(ProgramTemplates, AreReadWithTheirStoredSizes) {
    for (const Expected& e : kTemplates) {
        SCOPED_TRACE(e.id);
        const auto bytes = pm::find_resource(pm::RT_DIALOG, e.id);
        // A failed ASSERT leaves the whole test, not just this round, so the templates after it
        // are then not checked.
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size(), e.size);
        const auto dialog = pm::parse_dialog_template(*bytes);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->frame.text, e.title);
        EXPECT_EQ(dialog->frame.id, e.id);
        // The two flags are the bits 1 and 2, together 3: a dialog with a title bar and a system
        // menu.
        EXPECT_EQ(dialog->frame_flags, FCF_TITLEBAR | FCF_SYSMENU);
    }
}

TEST(ProgramTemplates, SnapWithoutOverlapAndEveryTextFits) {
    for (const Expected& e : kTemplates) {
        SCOPED_TRACE(e.id);
        const auto bytes = pm::find_resource(pm::RT_DIALOG, e.id);
        // A resource that is not found becomes an empty result too, so the one check below covers
        // both a missing and a malformed template.
        const auto dialog = bytes ? pm::parse_dialog_template(*bytes) : std::nullopt;
        ASSERT_TRUE(dialog);
        EXPECT_EQ(pm::layout_problems(*dialog, pm::snap_dialog_layout(*dialog)), std::vector<std::string>{});
    }
}

TEST(ProgramTemplates, TheTabStopsAreTheFieldsAndButtonsInStoredOrder) {
    for (const Expected& e : kTemplates) {
        SCOPED_TRACE(e.id);
        const auto bytes = pm::find_resource(pm::RT_DIALOG, e.id);
        const auto dialog = bytes ? pm::parse_dialog_template(*bytes) : std::nullopt;
        ASSERT_TRUE(dialog);
        std::vector<USHORT> stops;
        // Labels have no WS_TABSTOP and are skipped, so what remains can be compared directly with
        // the expected ids.
        for (const pm::DialogItem& item : dialog->controls)
            if (item.style & WS_TABSTOP) stops.push_back(item.id);
        EXPECT_EQ(stops, e.tab_order);
    }
}

// The same size as expected of the template the tests build themselves, here taken from the
// program's resources: 60 by 7 cells must hold for both.
TEST(ProgramTemplates, TheFindDialogIsSixtyBySevenCells) {
    const auto bytes = pm::find_resource(pm::RT_DIALOG, IDD_FIND);
    const auto dialog = bytes ? pm::parse_dialog_template(*bytes) : std::nullopt;
    ASSERT_TRUE(dialog);
    const pm::DialogLayout layout = pm::snap_dialog_layout(*dialog);
    EXPECT_EQ(layout.cols, 60);
    EXPECT_EQ(layout.rows, 7);
}

}  // namespace
