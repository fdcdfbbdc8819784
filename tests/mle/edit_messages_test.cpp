// The edit control's MLM_ requests: line and position queries, transfer, deletion, insertion,
// selection, search and replace all, the clipboard, undo and the font.
#include <cstring>
#include <string>

#include "pm/core/messages.h"
#include "pm/core/window.h"
#include "pm/gpi/fonts.h"
#include "tests/mle/edit_control_fixture.h"
#include "tools/sample_document/sample_document.h"

namespace mle_test {
namespace {

// Sends the edit control its MLM_ requests directly and checks the results, the text read back,
// the selection and the notifications. Tests start from load, which leaves no undo history and no
// notices, so what is recorded later comes from the request under test. Positions and lengths
// count a line break as one character, while text going in or out uses CR LF by default, so the
// two kinds of count differ by one for each such break.
TEST_F(EditControlTest, LinesAndPositions) {
    load("eins\r\nzwei\r\n\r\ndrei");  // "eins\nzwei\n\ndrei": 15 characters, 4 lines
    EXPECT_EQ(send_long(MLM_QUERYTEXTLENGTH), 15);
    EXPECT_EQ(send_long(MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(ULONG(-1))), 18);
    // Three characters from position 3 are "s", the line break and "z", which make 4 bytes in
    // transfer form.
    EXPECT_EQ(send_long(MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(3), MPFROMLONG(3)), 4);
    EXPECT_EQ(send_long(MLM_QUERYLINECOUNT), 4);
    // The position of a line break, such as 4 or 9, belongs to the line it ends. A position past
    // the end, such as 99, gives the last line.
    struct {
        LONG ipt, line;
    } lines[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {11, 3}, {15, 3}, {99, 3}};
    for (const auto& c : lines) EXPECT_EQ(line_of(c.ipt), c.line) << c.ipt;
    // A line number past the last one, here 4 or 1000, gives the start of the last line, 11.
    struct {
        LONG line, ipt;
    } starts[] = {{0, 0}, {1, 5}, {2, 10}, {3, 11}, {4, 11}, {1000, 11}};
    for (const auto& c : starts)
        EXPECT_EQ(send_long(MLM_CHARFROMLINE, MPFROMLONG(ULONG(c.line))), c.ipt) << c.line;
    // Position 6 lies in "zwei"; the line break is not part of the line's length.
    EXPECT_EQ(send_long(MLM_QUERYLINELENGTH, MPFROMLONG(6)), 4);
    select(7, 7);
    EXPECT_EQ(send_long(MLM_LINEFROMCHAR, MPFROMLONG(ULONG(-1))), 1);
}

TEST_F(EditControlTest, SelectionQueries) {
    load("abcdefgh");
    // The selection is made backwards, so the anchor is the larger end. The minimum and maximum
    // queries put the ends in order, and the combined one packs the minimum into the low half.
    select(6, 2);
    EXPECT_EQ(sel_min(), 2);
    EXPECT_EQ(sel_max(), 6);
    EXPECT_EQ(send_long(MLM_QUERYSEL, MPFROMSHORT(MLFQS_ANCHORSEL)), 6);
    EXPECT_EQ(cursor(), 2);
    EXPECT_EQ(ULONGFROMMR(send(MLM_QUERYSEL, MPFROMSHORT(MLFQS_MINMAXSEL))), MAKEULONG(2, 6));
    char buffer[8] = {};
    // The result counts the 4 characters copied and leaves out the terminating zero that is
    // written behind them.
    EXPECT_EQ(send_long(MLM_QUERYSELTEXT, MPFROMP(buffer), MPFROMLONG(sizeof buffer)), 4);
    EXPECT_STREQ(buffer, "cdef");
    select(100, -5);  // kept within the text
    EXPECT_EQ(sel_min(), 0);
    EXPECT_EQ(sel_max(), 8);
}

TEST_F(EditControlTest, SelectionTextStaysWithinTheCallersBuffer) {
    load("abc\r\ndefgh");
    select(0, 9);
    EXPECT_EQ(send_long(MLM_QUERYSELTEXT, MPFROMP(nullptr)), 10);  // the whole length
    // The size includes the terminating zero. With 6 bytes "abc", CR LF and the zero just fit;
    // with 5 there would be room for the CR but not for the LF, so the whole line break is left
    // out.
    struct {
        ULONG size;
        const char* text;
    } cases[] = {{11, "abc\r\ndefgh"}, {6, "abc\r\n"}, {5, "abc"}, {4, "abc"}, {1, ""}};
    for (const auto& c : cases) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(send_long(MLM_QUERYSELTEXT, MPFROMP(buffer), MPFROMLONG(c.size)), LONG(std::strlen(c.text)))
            << c.size;
        EXPECT_STREQ(buffer, c.text) << c.size;
        EXPECT_EQ(buffer[c.size], '#') << c.size;  // nothing written past the buffer
    }
    // With a size of 0 not even the terminating zero may be written.
    char untouched = '#';
    EXPECT_EQ(send_long(MLM_QUERYSELTEXT, MPFROMP(&untouched), MPFROMLONG(0)), 0);
    EXPECT_EQ(untouched, '#');
}

TEST_F(EditControlTest, SampleDocumentRoundTripsThroughImportAndExport) {
    const std::string bytes = sample_document::read();
    ASSERT_EQ(bytes.size(), 65535u);
    // The limit is set before the load, so that all 65535 bytes of the document fit.
    send(MLM_SETTEXTLIMIT, MPFROMLONG(65535));
    load(bytes);
    EXPECT_EQ(send_long(MLM_QUERYLINECOUNT), 1037);
    EXPECT_EQ(send_long(MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(ULONG(-1))), 65535);
    EXPECT_EQ(exported(), bytes);
}

// An import into a text that has one, where it is decoded in place: at its start, inside a line,
// behind a line break and at its end, each line break keeping its line end; undo gives the
// text back as it was.
TEST_F(EditControlTest, ImportIntoATextKeepsBothAndUndoTakesItOut) {
    // This text has 14 characters and mixed line ends, CR LF first and then a plain LF, so the
    // comparison after the undo also shows that each break got its own kind back.
    const std::string before = "eins\r\nzwei\ndrei";
    const std::string imported = "a\r\n¤20AC\nb";  // a stand-in between a CR LF and an LF
    // Position 2 is inside "eins" and 5 is just behind its line break. -1 means the end of the
    // text and not the cursor, which load leaves at 0.
    const struct {
        IPT at;
        std::string after;
    } cases[] = {{0, "a\r\n¤20AC\nbeins\r\nzwei\ndrei"},
                 {2, "eia\r\n¤20AC\nbns\r\nzwei\ndrei"},
                 {5, "eins\r\na\r\n¤20AC\nbzwei\ndrei"},
                 {-1, "eins\r\nzwei\ndreia\r\n¤20AC\nb"}};
    for (const auto& c : cases) {
        load(before);
        std::vector<char> bytes(imported.begin(), imported.end());
        send(MLM_SETIMPORTEXPORT, MPFROMP(bytes.data()), MPFROMLONG(ULONG(bytes.size())));
        IPT ipt = c.at;
        EXPECT_EQ(send_long(MLM_IMPORT, MPFROMP(&ipt), MPFROMLONG(ULONG(bytes.size()))), 5) << c.at;
        // The position is moved behind the imported text. For -1 it starts from the end, so it
        // becomes 14 + 5 = 19.
        EXPECT_EQ(ipt, (c.at < 0 ? 14 : c.at) + 5) << c.at;
        EXPECT_EQ(exported(), c.after) << c.at;
        EXPECT_EQ(send_long(MLM_QUERYLINECOUNT), 5) << c.at;
        send(MLM_UNDO);
        EXPECT_EQ(exported(), before) << c.at;
        EXPECT_EQ(send_long(MLM_QUERYLINECOUNT), 3) << c.at;
    }
}

TEST_F(EditControlTest, ExportInPiecesAdvancesPositionAndCount) {
    load("ab\r\ncd");
    char buffer[16] = {};
    // Both exports below use this one setting, and the second writes from the start of the buffer
    // again.
    send(MLM_SETIMPORTEXPORT, MPFROMP(buffer), MPFROMLONG(sizeof buffer));
    IPT ipt = 0;
    // On the way in count is the room in bytes, on the way out the room left. The line break needs
    // 2 bytes and is not split, so 1 byte stays unused and the position stops at 2.
    ULONG count = 3;  // room for "ab" and not for the whole line break
    EXPECT_EQ(send_long(MLM_EXPORT, MPFROMP(&ipt), MPFROMP(&count)), 2);
    EXPECT_EQ(ipt, 2);
    EXPECT_EQ(count, 1u);
    count = 10;
    // Three characters, the line break, "c" and "d", take 4 bytes: the position goes from 2 to 5
    // and the room from 10 to 6.
    EXPECT_EQ(send_long(MLM_EXPORT, MPFROMP(&ipt), MPFROMP(&count)), 4);
    EXPECT_EQ(ipt, 5);
    EXPECT_EQ(count, 6u);
    EXPECT_EQ(std::string(buffer, 4), "\r\ncd");
}

TEST_F(EditControlTest, DeleteRemovesTextAsNewDoes) {
    load("eins\r\nzwei");
    // The result is the number of characters removed, 4 + 1 + 4.
    EXPECT_EQ(send_long(MLM_DELETE, MPFROMLONG(0), MPFROMLONG(ULONG(send_long(MLM_QUERYTEXTLENGTH)))), 9);
    EXPECT_EQ(send_long(MLM_QUERYTEXTLENGTH), 0);
    EXPECT_EQ(codes(), std::vector<USHORT>{MLN_CHANGE});
}

TEST_F(EditControlTest, InsertReplacesTheSelectionCursorBehind) {
    load("Hallo Welt");
    select(6, 10);
    // The 8 bytes become 7 characters, which puts the cursor at 6 + 7 = 13.
    EXPECT_EQ(send_long(MLM_INSERT, MPFROMP("Leute\r\n!")), 7);
    EXPECT_EQ(exported(), "Hallo Leute\r\n!");
    EXPECT_EQ(cursor(), 13);
    EXPECT_EQ(sel_min(), sel_max());
}

// A start of -1 searches from the cursor and a stop of -1 goes up to the end of the text. The
// record keeps the pointers, so the arrays must live as long as it is used. The size field takes
// MLE_SEARCHDATA_CB, because a record with another size is refused.
MLE_SEARCHDATA search_record(char* find, char* change = nullptr, IPT start = -1, IPT stop = -1) {
    return MLE_SEARCHDATA{MLE_SEARCHDATA_CB,
                          find,
                          change,
                          static_cast<SHORT>(std::strlen(find)),
                          static_cast<SHORT>(change ? std::strlen(change) : 0),
                          start,
                          stop,
                          0};
}

TEST_F(EditControlTest, SearchSelectsTheMatchAndFindNextGoesOn) {
    load(
        "Die \x8e"
        "pfel und die \x84pfel, DIE \x8ePFEL.");  // Äpfel, äpfel, ÄPFEL
    char find[] = "\x84pfel";
    MLE_SEARCHDATA sd = search_record(find);
    std::vector<LONG> found;
    // Selecting a match puts the cursor behind it, and a start of -1 lets the next search go on
    // from there. The record is built anew each time, since its start must be -1 again for that.
    // The loop ends because the search does not wrap around.
    while (send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_SELECTMATCH), MPFROMP(&sd))) {
        found.push_back(sel_min());
        EXPECT_EQ(cursor(), sel_max());
        EXPECT_EQ(sel_max() - sel_min(), 5);
        EXPECT_EQ(sd.cchFound, 5);
        sd = search_record(find);
    }
    EXPECT_EQ(found, (std::vector<LONG>{4, 18, 29}));
    EXPECT_EQ(cursor(), 34);  // the last match stays selected
    EXPECT_TRUE(notices().empty());
}

// A stand-in is one character to the search, and its letter folds where Unicode pairs it.
TEST_F(EditControlTest, SearchFindsStandInsWithoutCase) {
    // The literals are split behind \xCF because a hex escape takes in all hex digits that follow,
    // and "20AC" would become part of it.
    load(
        "\xCF"
        "20AC und \xCF"
        "0141ód\xCF"
        "017A, \xCF"
        "0141ÓD\xCF"
        "0179");  // € und Łódź, ŁÓDŹ
    char find[] =
        "\xCF"
        "0142ód\xCF"
        "017A";  // łódź
    MLE_SEARCHDATA sd = search_record(find);
    std::vector<LONG> found;
    while (send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_SELECTMATCH), MPFROMP(&sd))) {
        found.push_back(sel_min());
        EXPECT_EQ(sel_max() - sel_min(), 4);
        sd = search_record(find);
    }
    EXPECT_EQ(found, (std::vector<LONG>{6, 12}));
}

TEST_F(EditControlTest, SearchRules) {
    load("abc ABC abc");
    char find[] = "ABC", empty[] = "";
    MLE_SEARCHDATA sd = search_record(find);
    EXPECT_EQ(
        send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_CASESENSITIVE | MLFSEARCH_SELECTMATCH), MPFROMP(&sd)), 1);
    EXPECT_EQ(sel_min(), 4);
    sd = search_record(find);  // from the cursor on, with case: nothing more
    // The cursor is at 7, behind the match just found. The text left holds "abc" in small letters
    // alone, and the match at 4 is not found again.
    EXPECT_EQ(send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_CASESENSITIVE), MPFROMP(&sd)), 0);
    sd = search_record(find, nullptr, 0, 6);  // must end by the stop
    select(0, 0);
    EXPECT_EQ(send_long(MLM_SEARCH, MPFROMLONG(0), MPFROMP(&sd)), 1);
    EXPECT_EQ(sd.iptStart, 0);
    EXPECT_EQ(cursor(), 0);  // without MLFSEARCH_SELECTMATCH nothing moves
    // From 1 on the next match is "ABC" at 4, but it ends at 7, past the stop at 6. The search
    // before this one succeeded because the match at 0 ends at 3.
    sd = search_record(find, nullptr, 1, 6);
    EXPECT_EQ(send_long(MLM_SEARCH, MPFROMLONG(0), MPFROMP(&sd)), 0);
    sd = search_record(empty);
    EXPECT_EQ(send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_SELECTMATCH), MPFROMP(&sd)), 0);
    sd = search_record(find);
    sd.cb = sizeof sd;  // not the record's size of 28
    EXPECT_EQ(send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_SELECTMATCH), MPFROMP(&sd)), 0);
}

TEST_F(EditControlTest, ReplaceAllFromTheCursorIsOneUndoStep) {
    load("abc Abc aBc ABC");
    select(4, 4);
    char find[] = "abc", change[] = "xy";
    MLE_SEARCHDATA sd = search_record(find, change);
    // The "abc" before the cursor stays. The other three matches become one character shorter
    // each, so the text ends at 15 - 3 = 12, where the cursor is left. All of it makes a single
    // notification and a single undo step.
    EXPECT_EQ(send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_CHANGEALL), MPFROMP(&sd)), 1);
    EXPECT_EQ(exported(), "abc xy xy xy");
    EXPECT_EQ(codes(), std::vector<USHORT>{MLN_CHANGE});
    EXPECT_EQ(cursor(), 12);
    send(MLM_UNDO);
    EXPECT_EQ(exported(), "abc Abc aBc ABC");
    EXPECT_EQ(SHORT1FROMMR(send(MLM_QUERYUNDO)), 0);
}

TEST_F(EditControlTest, ReplaceAllWithTheSelectionReplacesItInTheSameStep) {
    // With "Abc" selected, the selection and the two matches behind it are replaced, and the
    // direction of the selection makes no difference. With the cursor at the end, 15, no match
    // follows: "xy" is inserted, the cursor goes to 17, and the request still reports success.
    struct Case {
        LONG anchor, cursor;
        const char* after;
        LONG cursor_after;
    };
    // A match selected (either way), and nothing selected: the replacement goes in at the cursor.
    for (const Case& c : {Case{4, 7, "abc xy xy xy", 12}, Case{7, 4, "abc xy xy xy", 12},
                          Case{15, 15, "abc Abc aBc ABCxy", 17}}) {
        SCOPED_TRACE(c.after);
        load("abc Abc aBc ABC");
        select(c.anchor, c.cursor);
        char find[] = "abc", change[] = "xy";
        MLE_SEARCHDATA sd = search_record(find, change);
        EXPECT_EQ(
            send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_CHANGEALL | MLFSEARCH_CHANGESELECTION), MPFROMP(&sd)),
            1);
        EXPECT_EQ(exported(), c.after);
        EXPECT_EQ(cursor(), c.cursor_after);
        send(MLM_UNDO);
        EXPECT_EQ(exported(), "abc Abc aBc ABC");
        EXPECT_EQ(SHORT1FROMMR(send(MLM_QUERYUNDO)), 0);
    }
}

TEST_F(EditControlTest, ReplaceAllOnTheSampleDocumentStaysWithinTheLimit) {
    send(MLM_SETTEXTLIMIT, MPFROMLONG(65535));
    load(sample_document::read());
    char find[] = "e", longer[] = "ee", shorter[] = "";
    // Doubling each "e" would take the text past its limit. The request then fails as a whole: the
    // one notification is MLN_OVERFLOW, and no MLN_CHANGE comes with it.
    MLE_SEARCHDATA grow = search_record(find, longer, 0, -1);
    EXPECT_EQ(send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_CHANGEALL), MPFROMP(&grow)), 0);
    EXPECT_EQ(codes(), std::vector<USHORT>{MLN_OVERFLOW});
    MLE_SEARCHDATA shrink = search_record(find, shorter, 0, -1);
    shrink.cchReplace = 0;
    EXPECT_EQ(send_long(MLM_SEARCH, MPFROMLONG(MLFSEARCH_CHANGEALL), MPFROMP(&shrink)), 1);
    EXPECT_EQ(exported().find('e'), std::string::npos);
}

TEST_F(EditControlTest, ClipboardRequestsUseLineBreaksAsCrLf) {
    load("eins\r\nzwei");
    // The selection is "ns", the line break and "z": 4 characters in the text, but 5 bytes on the
    // clipboard.
    select(2, 6);
    EXPECT_EQ(send_long(MLM_COPY), TRUE);
    EXPECT_EQ(pm::clipboard_text().value_or(""), "ns\r\nz");
    EXPECT_EQ(send_long(MLM_CUT), TRUE);
    EXPECT_EQ(exported(), "eiwei");
    select(5, 5);
    EXPECT_EQ(send_long(MLM_PASTE), TRUE);
    EXPECT_EQ(exported(), "eiweins\r\nz");
    select(0, 2);
    EXPECT_EQ(send_long(MLM_CLEAR), TRUE);
    EXPECT_EQ(exported(), "weins\r\nz");
    EXPECT_EQ(pm::clipboard_text().value_or(""), "ns\r\nz");  // Clear leaves the clipboard alone
    // With nothing selected, cut and copy report FALSE and send no notification. The three changes
    // recorded come from the cut, the paste and the clear.
    select(1, 1);
    EXPECT_EQ(send_long(MLM_CUT), FALSE);
    EXPECT_EQ(send_long(MLM_COPY), FALSE);
    EXPECT_EQ(codes(), (std::vector<USHORT>{MLN_CHANGE, MLN_CHANGE, MLN_CHANGE}));
}

TEST_F(EditControlTest, BracketedPasteIsOneStepWithTerminalLineEnds) {
    load("[]");
    select(1, 1);
    // The lone CR and the CR LF both become one line break, which the export writes as CR LF. The
    // size passed leaves out the terminating zero.
    static const char pasted[] = "eins\rzwei\r\ndrei";
    send(pm::WM_PASTETEXT, MPFROMP(pasted), MPFROMLONG(sizeof pasted - 1));
    EXPECT_EQ(exported(), "[eins\r\nzwei\r\ndrei]");
    EXPECT_EQ(codes(), std::vector<USHORT>{MLN_CHANGE});
    send(MLM_UNDO);
    EXPECT_EQ(exported(), "[]");
}

TEST_F(EditControlTest, UndoAndResetUndo) {
    EXPECT_EQ(SHORT1FROMMR(send(MLM_QUERYUNDO)), 0);
    // Each insertion is an undo step of its own, so one undo takes back "zwei" and leaves "eins ".
    send(MLM_INSERT, MPFROMP("eins "));
    send(MLM_INSERT, MPFROMP("zwei"));
    EXPECT_NE(SHORT1FROMMR(send(MLM_QUERYUNDO)), 0);
    EXPECT_EQ(send_long(MLM_UNDO), TRUE);
    EXPECT_EQ(exported(), "eins ");
    // Resetting drops the history and not the text: the next undo has nothing to do and reports
    // FALSE.
    send(MLM_RESETUNDO);
    EXPECT_EQ(SHORT1FROMMR(send(MLM_QUERYUNDO)), 0);
    EXPECT_EQ(send_long(MLM_UNDO), FALSE);
    EXPECT_EQ(exported(), "eins ");
}

TEST_F(EditControlTest, LimitTabStopColoursAndChangedFlag) {
    EXPECT_EQ(send_long(MLM_SETTEXTLIMIT, MPFROMLONG(65535)), TRUE);
    EXPECT_EQ(send_long(MLM_QUERYTEXTLIMIT), 65535);
    load("abcdef");
    // The text has 6 characters, so a limit of 3 is refused rather than cutting the text.
    EXPECT_EQ(send_long(MLM_SETTEXTLIMIT, MPFROMLONG(3)), FALSE);  // shorter than the text
    EXPECT_EQ(send_long(MLM_SETTABSTOP, MPFROMLONG(64)), TRUE);
    EXPECT_EQ(send_long(MLM_QUERYTABSTOP), 64);
    send(MLM_SETTEXTCOLOR, MPFROMLONG(ULONG(CLR_DEFAULT)));
    send(MLM_SETBACKCOLOR, MPFROMLONG(ULONG(CLR_BACKGROUND)));
    EXPECT_EQ(send_long(MLM_QUERYTEXTCOLOR), CLR_DEFAULT);
    EXPECT_EQ(send_long(MLM_QUERYBACKCOLOR), CLR_BACKGROUND);
    // The flag is cleared first, so that the TRUE below can come from the typed character alone.
    send(MLM_SETCHANGED, MPFROMLONG(FALSE));
    type("x");
    EXPECT_EQ(send_long(MLM_QUERYCHANGED), TRUE);
    EXPECT_EQ(send_long(MLM_FORMAT, MPFROMLONG(MLFIE_CFTEXT)), TRUE);
    EXPECT_EQ(send_long(MLM_FORMAT, MPFROMLONG(7)), FALSE);
}

TEST_F(EditControlTest, NoTransFormatPassesBytes) {
    send(MLM_FORMAT, MPFROMLONG(MLFIE_NOTRANS));
    load("a\r\nb");
    // Without translation the CR remains a character of its own, which gives 4 where the default
    // form would count 3. The text still has two lines.
    EXPECT_EQ(send_long(MLM_QUERYTEXTLENGTH), 4);
    EXPECT_EQ(send_long(MLM_QUERYLINECOUNT), 2);
    EXPECT_EQ(exported(), "a\r\nb");
}

TEST_F(EditControlTest, FontIsReadAndReplacedAsTheEditorDoes) {
    FATTRS attrs{};
    EXPECT_EQ(send_long(MLM_QUERYFONT, MPFROMP(&attrs)), TRUE);
    EXPECT_STREQ(attrs.szFacename, "System Monospaced");
    attrs.lMatch = pm::gpi::kSystemFontMatch;
    // 18 bytes are the 17 characters of the name and its terminating zero.
    std::memcpy(attrs.szFacename, "System Monospaced", 18);
    EXPECT_EQ(send_long(MLM_SETFONT, MPFROMP(&attrs)), TRUE);
    FATTRS now{};
    send(MLM_QUERYFONT, MPFROMP(&now));
    EXPECT_EQ(now.lMatch, pm::gpi::kSystemFontMatch);
    // An unknown match number is refused, and so is the face name "Helv" with a match number of 0.
    // After both refusals the control still reports the font set before.
    attrs.lMatch = 4711;  // no such font
    EXPECT_EQ(send_long(MLM_SETFONT, MPFROMP(&attrs)), FALSE);
    std::memcpy(attrs.szFacename, "Helv", 5);
    attrs.lMatch = 0;
    EXPECT_EQ(send_long(MLM_SETFONT, MPFROMP(&attrs)), FALSE);
    send(MLM_QUERYFONT, MPFROMP(&now));
    EXPECT_EQ(now.lMatch, pm::gpi::kSystemFontMatch);
}

TEST_F(EditControlTest, WindowTextBecomesTheText) {
    // The window text is read in transfer form, with CR LF as one line break, and replacing it
    // this way leaves nothing to undo.
    WinSetWindowText(edit_, "eins\r\nzwei");
    EXPECT_EQ(send_long(MLM_QUERYLINECOUNT), 2);
    EXPECT_EQ(exported(), "eins\r\nzwei");
    EXPECT_EQ(SHORT1FROMMR(send(MLM_QUERYUNDO)), 0);
}

}  // namespace
}  // namespace mle_test
