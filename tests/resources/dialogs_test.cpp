// The stored dialog templates: header, every 30-byte item and the text area.
#include <string>
#include <vector>

#include "platform/window.h"
#include "resources/ids.h"
#include "resources/morvex_version.h"
#include "tests/resources/stored_bytes.h"

namespace {

// Compares the stored dialog templates with a table of expected values. The main test fetches each
// template with resource() and walks it in stored order: header words, frame item, control items,
// then the texts. expect_item checks one item and returns the text offset stored in it, while the
// test keeps its own running offset, so a gap or a changed order in the text area shows up. A
// second test reads only the text lengths of the About dialog.
constexpr std::uint32_t kFrame = 0x94000090, kText = 0x80010001, kIcon = 0x80010003, kDefault = 0x80020400,
                        kButton = 0x80020000, kField = 0x8002000C, kFixedField = 0x80020008;
constexpr std::uint16_t kFrameClass = 1, kButtonClass = 3, kStaticClass = 5, kEntryClass = 6;
// The length is given because the last byte is a NUL, which a string built from the bare literal
// would lose.
const std::string kIconReference("\xFF\x0A\x00", 3);

struct Item {
    std::uint16_t class_number;
    std::uint32_t style;
    std::string text;  // code page 850; for the icon its 3-byte reference
    std::uint16_t id;
    std::int16_t x, y, cx, cy;
};

// One template as expected: size counts all its bytes, and the order of controls is the order of
// both the items and their texts.
struct Dialog {
    std::uint16_t id;
    std::uint16_t size;
    Item frame;
    std::vector<Item> controls;
};

// The About text takes in MORVEX_VERSION, so a version string of another length changes that
// dialog's size of 320 too.
const Dialog kDialogs[] = {
    {IDD_ABOUT,
     320,
     {kFrameClass, kFrame, "Produktinformation", IDD_ABOUT, 30, 30, 212, 88},
     {
         {kStaticClass, kText, "MORVEX-Texteditor", 0xFFFF, 46, 72, 122, 8},
         {kStaticClass, kIcon, kIconReference, IDC_ABOUTICON, 87, 48, 22, 16},
         {kStaticClass, kText, "Version " MORVEX_VERSION ", f\x81r Textdateien bis 64 KB", 0xFFFF, 23, 34,
          163, 8},
         {kStaticClass, kText, "\xB8 MORVEX-Team. Quelloffen (MIT-Lizenz).", 0xFFFF, 23, 25, 163, 8},
         {kButtonClass, kDefault, "OK", DID_OK, 81, 8, 38, 13},
     }},
    {IDD_FIND,
     265,
     {kFrameClass, kFrame, "Suchen", IDD_FIND, 30, 30, 238, 56},
     {
         {kStaticClass, kText, "Datei nach Text durchsuchen...", 0xFFFF, 62, 45, 136, 8},
         {kStaticClass, kText, "Suchbegriff:", 0xFFFF, 6, 30, 52, 8},
         {kEntryClass, kField, "", IDC_FINDTEXT, 62, 30, 151, 8},
         {kButtonClass, kDefault, "Suchen", DID_OK, 62, 8, 46, 13},
         {kButtonClass, kButton, "Abbruch", DID_CANCEL, 146, 8, 46, 13},
     }},
    {IDD_REPLACE,
     436,
     {kFrameClass, kFrame, "Ersetzen", IDD_REPLACE, 30, 30, 250, 76},
     {
         {kStaticClass, kText, "Datei nach Text durchsuchen und ersetzen...", IDC_REPLACEHEADING, 24, 63, 186,
          8},
         {kStaticClass, kText, "Suchbegriff:", 0xFFFF, 12, 45, 52, 8},
         {kEntryClass, kField, "", IDC_SEARCHTEXT, 73, 45, 152, 8},
         {kStaticClass, kText,
          "\x8E"
          "ndern in:",
          0xFFFF, 12, 29, 61, 8},
         {kEntryClass, kField, "", IDC_CHANGETEXT, 73, 28, 152, 8},
         {kButtonClass, kDefault, "Suchen", DID_OK, 7, 8, 46, 13},
         {kButtonClass, kButton, "Ersetzen", IDC_REPLACE, 61, 8, 52, 13},
         {kButtonClass, kButton, "Alles ersetzen", IDC_REPLACEALL, 121, 8, 68, 13},
         {kButtonClass, kButton, "Abbruch", DID_CANCEL, 197, 8, 46, 13},
     }},
    {IDD_GOTOLINE,
     211,
     {kFrameClass, kFrame, "Gehe zu Zeile...", IDD_GOTOLINE, 35, 45, 195, 49},
     {
         {kStaticClass, kText, "Zeilennummer:", 0xFFFF, 7, 32, 64, 8},
         {kEntryClass, kFixedField, "", IDC_LINENUMBER, 71, 32, 106, 8},
         {kButtonClass, kDefault, "OK", DID_OK, 27, 8, 46, 13},
         {kButtonClass, kButton, "Abbruch", DID_CANCEL, 128, 8, 46, 13},
     }},
};

// Checks one 30-byte item and returns its text offset.
std::uint16_t expect_item(std::span<const std::uint8_t> b, std::size_t at, const Item& e,
                          std::uint16_t children, const std::string& what) {
    // A first byte of FF marks a binary reference instead of a text; no NUL is expected after it.
    bool is_reference = !e.text.empty() && e.text[0] == '\xFF';
    EXPECT_EQ(u16_at(b, at), 0) << what << " fsItemStatus";
    EXPECT_EQ(u16_at(b, at + 2), children) << what << " cChildren";
    EXPECT_EQ(u16_at(b, at + 4), 0) << what << " cchClassName";
    EXPECT_EQ(u16_at(b, at + 6), e.class_number) << what << " class";
    EXPECT_EQ(u16_at(b, at + 8), e.text.size()) << what << " cchText";
    // The offset depends on all the texts before this one, so it is returned for the caller to
    // compare.
    std::uint16_t text_offset = u16_at(b, at + 10);
    EXPECT_EQ(u32_at(b, at + 12), e.style) << what << " flStyle";
    // Positions and sizes are signed words, so the unsigned value read is cast before it is
    // compared.
    EXPECT_EQ(static_cast<std::int16_t>(u16_at(b, at + 16)), e.x) << what << " x";
    EXPECT_EQ(static_cast<std::int16_t>(u16_at(b, at + 18)), e.y) << what << " y";
    EXPECT_EQ(static_cast<std::int16_t>(u16_at(b, at + 20)), e.cx) << what << " cx";
    EXPECT_EQ(static_cast<std::int16_t>(u16_at(b, at + 22)), e.cy) << what << " cy";
    EXPECT_EQ(u16_at(b, at + 24), e.id) << what << " id";
    EXPECT_EQ(u16_at(b, at + 26), 0xFFFF) << what << " offPresParams";
    // Taken by length and not up to a NUL, since the icon's reference ends in a zero byte of its
    // own.
    std::string stored(reinterpret_cast<const char*>(b.data()) + text_offset, e.text.size());
    EXPECT_EQ(stored, e.text) << what << " text";
    if (!is_reference) {
        // cchText leaves out the closing NUL, so it is looked for one place after the counted
        // characters.
        EXPECT_EQ(b[text_offset + e.text.size()], 0) << what << " text NUL";
    }
    return text_offset;
}

TEST(StoredDialogs, EveryTemplateByteForByte) {
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE("dialog " + std::to_string(d.id));
        auto b = resource(pm::RT_DIALOG, d.id);
        // A resource that is not found comes back empty; stopping here keeps the field reads below
        // inside the template.
        ASSERT_EQ(b.size(), d.size);
        // The seven words take 14 bytes, which is also the fourth word's value and the place where
        // the first item begins.
        const std::uint16_t header[] = {d.size, 0, 850, 14, 1, 0xFFFF, 0};
        for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(u16_at(b, 2 * i), header[i]) << "header word " << i;

        // The text area follows the last item without gaps: title, control data, texts.
        std::size_t expected_text = 14 + 30 * (d.controls.size() + 1);
        // Only the frame counts children, one for each control; the controls themselves are
        // checked with 0.
        EXPECT_EQ(expect_item(b, 14, d.frame, static_cast<std::uint16_t>(d.controls.size()), "frame"),
                  expected_text);
        expected_text += d.frame.text.size() + 1;
        // The last word of an item is checked outside expect_item because it differs: the frame
        // has an offset there, the controls 0xFFFF.
        EXPECT_EQ(u16_at(b, 14 + 28), expected_text) << "frame offCtlData";
        EXPECT_EQ(u32_at(b, expected_text), FCF_TITLEBAR | FCF_SYSMENU) << "frame control data";
        expected_text += 4;
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            std::size_t at = 14 + 30 * (i + 1);
            const Item& c = d.controls[i];
            std::string what = "control " + std::to_string(i + 1);
            EXPECT_EQ(expect_item(b, at, c, 0, what), expected_text) << what;
            EXPECT_EQ(u16_at(b, at + 28), 0xFFFF) << what << " offCtlData";
            // An empty entry field still takes one byte for its NUL, while the icon's reference
            // takes just its 3 bytes.
            expected_text += c.text.size() + (c.text == kIconReference ? 0 : 1);
        }
        // For IDD_GOTOLINE: 14 + 5 * 30 = 164, the title 17, the control data 4 and the texts 14 +
        // 1 + 3 + 8 make 211.
        EXPECT_EQ(expected_text, d.size) << "the last text ends at cbTemplate";
    }
}

TEST(StoredDialogs, AboutTextsFitTheirControls) {
    // One dialog unit is a quarter cell wide: 122 units hold 30 characters, 163 hold 40.
    auto b = resource(pm::RT_DIALOG, IDD_ABOUT);
    // Control numbers count from 1 in the order of the items; number 2 is the icon, which has no
    // text to fit.
    const std::pair<std::size_t, std::size_t> texts[] = {{1, 30}, {3, 40}, {4, 40}};
    // The + 1 steps over the frame item and the 8 reaches cchText: control 1 has its length at 14
    // + 60 + 8 = 82.
    for (auto [control, limit] : texts)
        EXPECT_LE(u16_at(b, 14 + 30 * (control + 1) + 8), limit) << "control " << control;
}

}  // namespace
