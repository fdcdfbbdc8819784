// The edit control's notifications: MLN_CHANGE during the message that changed the text, and
// MLN_OVERFLOW, each time, for every way of inserting that would pass the text limit.
#include <cstring>
#include <functional>
#include <string>

#include "pm/core/messages.h"
#include "pm/core/window.h"
#include "tests/mle/edit_control_fixture.h"

namespace mle_test {
namespace {

using Notices = std::vector<Notice>;

TEST_F(EditControlTest, ChangeArrivesDuringTheSendWithTheTextAlreadyChanged) {
    send(MLM_INSERT, MPFROMP("abc"));
    // The recording happened inside the send: it is there as soon as the send returns.
    EXPECT_EQ(notices(), (Notices{{13, MLN_CHANGE, 3}}));
    // The length goes 3, 4, 3, 4 over the four messages, with one notice for each. Undo sends a
    // change like any other edit, and it takes back the Backspace alone, not the typed 'd'.
    type("d");
    key(VK_BACKSPACE);
    send(MLM_UNDO);
    EXPECT_EQ(codes(), (std::vector<USHORT>{MLN_CHANGE, MLN_CHANGE, MLN_CHANGE, MLN_CHANGE}));
    EXPECT_EQ(notices().back().length, 4u);  // the Backspace was undone
}

// The control starts out empty, so there is nothing to clear, delete, undo or move across. Each
// request is valid but leaves the text as it was.
TEST_F(EditControlTest, RequestsThatChangeNothingSendNothing) {
    send(MLM_INSERT, MPFROMP(""));
    send(MLM_UNDO);
    send(MLM_CLEAR);
    send(MLM_DELETE, MPFROMLONG(0), MPFROMLONG(5));
    key(VK_BACKSPACE);
    key(VK_LEFT);
    EXPECT_TRUE(notices().empty());
}

TEST_F(EditControlTest, ImportReportsOneChange) {
    load("");
    // The control is handed a pointer to these bytes, so they have to stay in place until the
    // import has run.
    transfer_.assign({'a', '\r', '\n', 'b'});
    send(MLM_SETIMPORTEXPORT, MPFROMP(transfer_.data()), MPFROMLONG(4));
    IPT ipt = 0;
    // Four bytes go in, but "\r\n" counts as one character: the result, the advanced insertion
    // point and the reported length are all 3.
    EXPECT_EQ(send_long(MLM_IMPORT, MPFROMP(&ipt), MPFROMLONG(4)), 3);
    EXPECT_EQ(ipt, 3);
    EXPECT_EQ(notices(), (Notices{{13, MLN_CHANGE, 3}}));
}

// Each way of inserting, tried twice against a text at its limit.
struct OverflowCase {
    const char* name;
    // Takes the base fixture, because the test class is declared further down. The cases cast it
    // back, which is valid since insert() passes an InsertionOverflow.
    std::function<void(EditControlTest&)> insert;
    // Listings show the case by its name.
    friend void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }
};

// The using declarations make these fixture members public, so that the lambdas in the case table,
// which are not members, can call them.
class InsertionOverflow : public EditControlTest, public ::testing::WithParamInterface<OverflowCase> {
public:
    void insert() { GetParam().insert(*this); }
    using EditControlTest::key;
    using EditControlTest::select;
    using EditControlTest::send;
    using EditControlTest::transfer_;
    using EditControlTest::type;
};

TEST_P(InsertionOverflow, IsRefusedWholeAndReportedEachTime) {
    send(MLM_SETTEXTLIMIT, MPFROMLONG(8));
    load("abc\r\nabcd");  // 8 characters: at the limit
    // An empty selection matters here: with text selected, an insertion could replace it and still
    // fit within the limit.
    select(1, 1);
    const std::string before = exported();
    insert();
    insert();
    EXPECT_EQ(codes(), (std::vector<USHORT>{MLN_OVERFLOW, MLN_OVERFLOW}));
    EXPECT_EQ(exported(), before);
    EXPECT_EQ(sel_min(), 1);
    EXPECT_EQ(sel_max(), 1);
    // A refused insertion must not leave an undo step, and loading the text leaves none either.
    EXPECT_EQ(SHORT1FROMMR(send(MLM_QUERYUNDO)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, InsertionOverflow,
    ::testing::Values(
        OverflowCase{"TypedKey", [](EditControlTest& t) { static_cast<InsertionOverflow&>(t).type("x"); }},
        OverflowCase{"Enter", [](EditControlTest& t) { static_cast<InsertionOverflow&>(t).key(VK_NEWLINE); }},
        OverflowCase{
            "Insert",
            [](EditControlTest& t) { static_cast<InsertionOverflow&>(t).send(MLM_INSERT, MPFROMP("123")); }},
        OverflowCase{"Paste",
                     [](EditControlTest& t) {
                         // Filled inside the case, so both attempts find the same text on the
                         // clipboard.
                         pm::set_clipboard_text("1\r\n2\r\n3");
                         static_cast<InsertionOverflow&>(t).send(MLM_PASTE);
                     }},
        OverflowCase{"PastedIntoTheTerminal",
                     [](EditControlTest& t) {
                         // The length travels separately as 4 and leaves out the terminating zero.
                         static const char text[] = "12\r3";
                         static_cast<InsertionOverflow&>(t).send(pm::WM_PASTETEXT, MPFROMP(text),
                                                                 MPFROMLONG(4));
                     }},
        OverflowCase{"Import",
                     [](EditControlTest& t) {
                         auto& o = static_cast<InsertionOverflow&>(t);
                         static char bytes[] = "xyz";
                         o.send(MLM_SETIMPORTEXPORT, MPFROMP(bytes), MPFROMLONG(3));
                         IPT ipt = 0;
                         // A refused import returns null and leaves the insertion point at 0, so
                         // the caller can see that nothing was taken.
                         EXPECT_EQ(o.send(MLM_IMPORT, MPFROMP(&ipt), MPFROMLONG(3)), nullptr);
                         EXPECT_EQ(ipt, 0);
                     }},
        OverflowCase{"ReplaceAll",
                     [](EditControlTest& t) {
                         // The lengths 3 and 4 belong to the two strings. "ABC" matches the "abc"
                         // on both lines regardless of case, and each replacement adds one
                         // character, so 8 would become 10.
                         char find[] = "ABC", change[] = "abcd";
                         MLE_SEARCHDATA sd{MLE_SEARCHDATA_CB, find, change, 3, 4, 0, -1, 0};
                         EXPECT_EQ(static_cast<InsertionOverflow&>(t).send(
                                       MLM_SEARCH, MPFROMLONG(MLFSEARCH_CHANGEALL), MPFROMP(&sd)),
                                   nullptr);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// 65535 is the largest 16-bit value; a length held in a signed 16-bit number would come back as
// -1. One free place takes the 'y', and the 'z' is refused.
TEST_F(EditControlTest, TextUpToTheLimitIsTakenAndThenRefused) {
    send(MLM_SETTEXTLIMIT, MPFROMLONG(65535));
    load(std::string(65534, 'x'));
    type("y");
    type("z");
    EXPECT_EQ(codes(), (std::vector<USHORT>{MLN_CHANGE, MLN_OVERFLOW}));
    EXPECT_EQ(send_long(MLM_QUERYTEXTLENGTH), 65535);
}

}  // namespace
}  // namespace mle_test
