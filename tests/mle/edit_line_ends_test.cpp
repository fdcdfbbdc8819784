// Line ends through the edit control: each line break is exported with the line end it was
// imported with, line breaks made in the control take the format's, and a line break is one
// position whatever its line end.
#include <cstring>
#include <functional>
#include <string>

#include "pm/core/messages.h"
#include "pm/core/window.h"
#include "tests/mle/edit_control_fixture.h"

namespace mle_test {
namespace {

// A mixed file: CR LF, lone LF, a lone CR inside a line, and no line end at the end.
const std::string kMixed = "eins\r\nzwei\ndrei\rx\r\nvier\nfuenf";

// Checks that line ends survive editing. Each case sets a format, loads bytes, runs its edit
// function on the fixture and compares the export byte for byte. Untouched breaks must come back
// as loaded, while typed or pasted ones take the line end of the format. Two further tests check
// that positions count a break once and that a long LF text does not grow. The class is declared
// ahead because the case record's function type refers to it.
class EditLineEnds;

struct LineEndCase {
    const char* name;
    // The MLFIE_ value sent with MLM_FORMAT. In these cases new breaks become LF under
    // MLFIE_NOTRANS and CR LF under MLFIE_CFTEXT.
    ULONG format;
    std::string bytes;
    std::function<void(EditLineEnds&)> edit;
    std::string expected;
    friend void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }
};

// The edits in the table are lambdas outside the class and cannot reach protected members, so the
// ones they need are made public here.
class EditLineEnds : public EditControlTest, public ::testing::WithParamInterface<LineEndCase> {
public:
    // The fixture's requests, for the cases' edits.
    using EditControlTest::key;
    using EditControlTest::select;
    using EditControlTest::send;
    using EditControlTest::type;

    // Searches from 0 to -1, the end of the text, wherever the cursor stands. The record takes
    // plain char pointers, hence the casts.
    void replace_all(const char* find, const char* change) {
        MLE_SEARCHDATA sd{MLE_SEARCHDATA_CB,
                          const_cast<char*>(find),
                          const_cast<char*>(change),
                          static_cast<SHORT>(std::strlen(find)),
                          static_cast<SHORT>(std::strlen(change)),
                          0,
                          -1,
                          0};
        send(MLM_SEARCH, MPFROMLONG(MLFSEARCH_CHANGEALL | MLFSEARCH_CASESENSITIVE), MPFROMP(&sd));
    }
};

TEST_P(EditLineEnds, ExportKeepsEveryLineEndButTheEditedOnes) {
    const LineEndCase& c = GetParam();
    // Before load, because the import already follows the format.
    send(MLM_FORMAT, MPFROMLONG(c.format));
    load(c.bytes);
    c.edit(*this);
    EXPECT_EQ(exported(), c.expected);
    // The length query must count one or two bytes for each break just as the export writes them;
    // exported sizes its buffer by that query.
    EXPECT_EQ(send_long(MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(ULONG(-1))),
              static_cast<LONG>(c.expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditLineEnds,
    ::testing::Values(LineEndCase{"TypedLineBreakInAnLfTextIsLf", MLFIE_NOTRANS, "ab\ncd\n",
                                  [](EditLineEnds& t) {
                                      t.select(1, 1);
                                      t.type("\n");
                                  },
                                  "a\nb\ncd\n"},
                      LineEndCase{"TypedLineBreakInACrLfTextIsCrLf", MLFIE_CFTEXT, "ab\r\ncd",
                                  [](EditLineEnds& t) {
                                      t.select(1, 1);
                                      t.type("\n");
                                  },
                                  "a\r\nb\r\ncd"},
                      LineEndCase{"TypingInTheMiddleOfAMixedText", MLFIE_CFTEXT, kMixed,
                                  [](EditLineEnds& t) {
                                      // Position 7 lies behind "zw": "eins" and its break take 0
                                      // to 4, although the break is two bytes.
                                      t.select(7, 7);
                                      t.type("XY");
                                  },
                                  "eins\r\nzwXYei\ndrei\rx\r\nvier\nfuenf"},
                      LineEndCase{"UndoGivesRemovedLineEndsBack", MLFIE_CFTEXT, kMixed,
                                  [](EditLineEnds& t) {
                                      // Position 10 is the start of "drei". The first Backspace
                                      // takes the LF before it and the second the "i" of "zwei"; a
                                      // single undo brings both back, since the two form one step.
                                      t.select(10, 10);
                                      t.key(VK_BACKSPACE);  // the lone LF after "zwei", joined
                                      t.key(VK_BACKSPACE);
                                      t.send(MLM_UNDO);
                                      // The range holds the breaks at 4, 9 and 16, which are CR
                                      // LF, LF and CR LF. Undo has to restore the kind of each,
                                      // not just a break.
                                      t.select(2, 20);  // across lines of both line ends
                                      t.key(VK_DELETE);
                                      t.send(MLM_UNDO);
                                  },
                                  kMixed},
                      LineEndCase{"DeletingALineEndKeepsTheOthers", MLFIE_CFTEXT, kMixed,
                                  [](EditLineEnds& t) {
                                      t.select(4, 4);
                                      t.key(VK_DELETE);  // the CR LF after "eins"
                                  },
                                  "einszwei\ndrei\rx\r\nvier\nfuenf"},
                      LineEndCase{"ReplaceAllKeepsTheLineEndsBetweenMatches", MLFIE_CFTEXT, kMixed,
                                  [](EditLineEnds& t) { t.replace_all("ei", "EI"); },
                                  "EIns\r\nzwEI\ndrEI\rx\r\nvier\nfuenf"},
                      LineEndCase{"PastedLineBreaksInAnLfTextAreLf", MLFIE_NOTRANS, "ab\n",
                                  [](EditLineEnds& t) {
                                      // Pasting treats a lone CR as a line break, unlike the
                                      // import, which keeps the one in kMixed as a character. The
                                      // size less one leaves out the terminating zero.
                                      char pasted[] = "x\r\ny\rz";
                                      t.select(1, 1);
                                      t.send(pm::WM_PASTETEXT, MPFROMP(pasted),
                                             MPFROMLONG(sizeof pasted - 1));
                                  },
                                  "ax\ny\nzb\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditControlTest, ALineBreakIsOnePositionWhateverItsLineEnd) {
    load(kMixed);  // "eins\nzwei\ndrei\rx\nvier\nfuenf": 27 characters
    // kMixed has 29 bytes, and its two CR LF pairs count once each, which gives 27. The lone CR
    // counts as an ordinary character and starts no line.
    EXPECT_EQ(send_long(MLM_QUERYTEXTLENGTH), 27);
    EXPECT_EQ(send_long(MLM_QUERYLINECOUNT), 5);
    const struct { LONG line, ipt; } starts[] = {{1, 5}, {2, 10}, {3, 17}, {4, 22}};
    for (const auto& c : starts)
        EXPECT_EQ(send_long(MLM_CHARFROMLINE, MPFROMLONG(ULONG(c.line))), c.ipt) << c.line;
    EXPECT_EQ(send_long(MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(ULONG(-1))), 29);
    EXPECT_EQ(send_long(MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(9), MPFROMLONG(1)), 1);  // the lone LF
}

TEST_F(EditControlTest, SixtyThousandBytesOfLfLinesExportAsSixtyThousandBytes) {
    std::string bytes;
    for (int i = 0; i < 30000; ++i) bytes += "x\n";
    send(MLM_FORMAT, MPFROMLONG(MLFIE_NOTRANS));
    load(bytes);
    // The LF at the end opens one more, empty line.
    EXPECT_EQ(send_long(MLM_QUERYLINECOUNT), 30001);
    // Position 3 is just before the second LF, so the new break goes in after "x\nx" and adds one
    // byte. Written as CR LF, the 30001 breaks would make 90002 bytes instead of 60001.
    select(3, 3);
    type("\n");
    EXPECT_EQ(send_long(MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(ULONG(-1))), 60001);
    EXPECT_EQ(exported(), "x\nx\n\n" + bytes.substr(4));
}

}  // namespace
}  // namespace mle_test
