// Reading stored dialog templates: well-formed ones field by field, malformed ones refused.
#include "pm/dialog/dialog_template.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/dialog/template_builder.h"

namespace {

// Overwrites two bytes in place, low byte first, as the template stores its numbers. There is no
// range check: both at and at + 1 must lie inside the vector.
void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t v) {
    bytes[at] = static_cast<std::uint8_t>(v);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The header takes 14 bytes and each item 30, so the frame starts at 14, the button at 44 and the
// texts at 74. From there "T" with its zero ends at 76, the four bytes of flags end at 80, and
// "OK" with its zero ends at 83, the size in the first two bytes.
TEST(DialogTemplate, ReadsAOneControlTemplateWrittenByHand) {
    // Header, the frame item, one button item, "T\0", the flags 3, "OK\0".
    const std::vector<std::uint8_t> bytes = {
        83,   0,    0,    0,    0x52, 0x03, 14,  0,   1,  0, 0xFF, 0xFF, 0,    0,  // header
        0,    0,    1,    0,    0,    0,    1,   0,   1,  0, 74,   0,    0x90, 0,
        0,    0x94, 10,   0,    20,   0,    100, 0,   50, 0,  // frame
        0x2C, 1,    0xFF, 0xFF, 76,   0,                      //
        0,    0,    0,    0,    0,    0,    3,   0,   2,  0, 80,   0,    0,    4,
        2,    0x80, 0xFE, 0xFF, 8,    0,    38,  0,   13, 0,  // button
        1,    0,    0xFF, 0xFF, 0xFF, 0xFF,                   //
        'T',  0,    3,    0,    0,    0,    'O', 'K', 0};
    ASSERT_EQ(bytes.size(), 83u);

    auto dialog = pm::parse_dialog_template(bytes);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->codepage, 850);
    // The header stores 0xFFFF as the focus item, which is read as no focus item at all.
    EXPECT_FALSE(dialog->focus_control);
    EXPECT_EQ(dialog->frame.text, "T");
    EXPECT_EQ(dialog->frame.style, 0x94000090u);
    // The bytes 0x2C, 1 are 0x012C, which is 300.
    EXPECT_EQ(dialog->frame.id, 300);
    EXPECT_EQ(dialog->frame.cx, 100);
    EXPECT_EQ(dialog->frame.cy, 50);
    EXPECT_EQ(dialog->frame_flags, 3u);
    ASSERT_EQ(dialog->controls.size(), 1u);
    const pm::DialogItem& button = dialog->controls[0];
    EXPECT_TRUE(button.is_class(3));
    EXPECT_EQ(button.text, "OK");
    EXPECT_EQ(button.style, 0x80020400u);
    // Stored as 0xFE, 0xFF: read unsigned, this would be 65534.
    EXPECT_EQ(button.x, -2);  // positions are signed
    EXPECT_EQ(button.y, 8);
    EXPECT_EQ(button.cx, 38);
    EXPECT_EQ(button.cy, 13);
    EXPECT_EQ(button.id, 1);
}

TEST(DialogTemplate, ReadsTheFindDialogInStoredOrder) {
    const auto bytes = test::find_dialog_bytes();
    ASSERT_EQ(bytes.size(), 265u);
    auto dialog = pm::parse_dialog_template(bytes);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->frame.text, "Suchen");
    struct Expected {
        std::uint16_t class_number;
        const char* text;
        std::uint16_t id;
    };
    const Expected expected[] = {{5, "Datei nach Text durchsuchen...", 0xFFFF},
                                 {5, "Suchbegriff:", 0xFFFF},
                                 {6, "", 701},
                                 {3, "Suchen", 1},
                                 {3, "Abbruch", 2}};
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(dialog->controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(dialog->controls[i].is_class(expected[i].class_number));
        EXPECT_EQ(dialog->controls[i].text, expected[i].text);
        EXPECT_EQ(dialog->controls[i].id, expected[i].id);
    }
}

TEST(DialogTemplate, KeepsAnIconsResourceReference) {
    // The length is given because the last byte is zero: built from the literal alone, the string
    // would end after two bytes. The parser has to keep all three.
    const std::string reference("\xFF\x0A\x00", 3);
    const auto bytes = test::template_bytes({1, "P", test::kFrameStyle, 0, 0, 100, 50, 400}, 3,
                                            {{5, reference, test::kIconStyle, 10, 10, 22, 16, 10}});
    auto dialog = pm::parse_dialog_template(bytes);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->controls[0].text.size(), 3u);
    EXPECT_EQ(dialog->controls[0].text, reference);
}

TEST(DialogTemplate, TakesTheFocusItemCountingTheFrameAsFirst) {
    auto bytes = test::find_dialog_bytes();
    // Offset 10 holds the focus item. The frame counts as item 0, so the stored 3 becomes index 2
    // in controls, which leaves the frame out.
    put16(bytes, 10, 3);  // the third item after the frame: the entry field
    auto dialog = pm::parse_dialog_template(bytes);
    ASSERT_TRUE(dialog && dialog->focus_control);
    EXPECT_EQ(dialog->controls[*dialog->focus_control].id, 701);
}

TEST(DialogTemplate, RefusesMalformedTemplates) {
    using Mutation = std::function<void(std::vector<std::uint8_t>&)>;
    // Offsets of the two item records. Within a record, + 2 is the number of children, + 4 the
    // class name length, + 6 the class number or name offset, + 8 the text length, + 10 the text
    // offset and + 28 the data offset.
    const std::size_t frame = 14, first_control = 44;
    struct Case {
        const char* what;
        Mutation mutate;
    };
    // Each change breaks one rule in the 265 bytes of the Find dialog. A first item at 255 leaves
    // 10 bytes for a record of 30, and frame data at 263 leaves 2 for flags of 4. Cutting the
    // bytes keeps the stored size at 265, which is then one too many; storing 263 keeps the bytes
    // but puts the end of the texts outside the stated size.
    const Case cases[] = {
        {"size larger than the bytes",
         [](auto& b) { put16(b, 0, static_cast<std::uint16_t>(b.size() + 1)); }},
        {"size smaller than the header", [](auto& b) { put16(b, 0, 13); }},
        {"bytes cut short", [](auto& b) { b.resize(b.size() - 1); }},
        {"first item past the end", [](auto& b) { put16(b, 6, static_cast<std::uint16_t>(b.size() - 10)); }},
        {"more children than items", [&](auto& b) { put16(b, frame + 2, 200); }},
        {"frame of another class", [&](auto& b) { put16(b, frame + 6, 3); }},
        {"frame title past the end", [&](auto& b) { put16(b, frame + 8, 300); }},
        {"frame data past the end",
         [&](auto& b) { put16(b, frame + 28, static_cast<std::uint16_t>(b.size() - 2)); }},
        {"control text past the end",
         [&](auto& b) {
             put16(b, first_control + 10, static_cast<std::uint16_t>(b.size()));
             // With length 1 at the offset just behind the last byte, the text runs over by a
             // single byte, the smallest overrun there is.
             put16(b, first_control + 8, 1);
         }},
        {"control with children", [&](auto& b) { put16(b, first_control + 2, 1); }},
        {"class name past the end",
         [&](auto& b) {
             put16(b, first_control + 4, 5);
             // A length other than zero at + 4 turns this value into an offset, and 0xFFF0 is far
             // behind the end.
             put16(b, first_control + 6, 0xFFF0);
         }},
        {"size shorter than the texts",
         [](auto& b) { put16(b, 0, static_cast<std::uint16_t>(b.size() - 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that no change carries over into the next.
        auto bytes = test::find_dialog_bytes();
        c.mutate(bytes);
        EXPECT_FALSE(pm::parse_dialog_template(bytes));
    }
    // Without any bytes there is not even a header to take the size from.
    EXPECT_FALSE(pm::parse_dialog_template({}));
}

TEST(DialogTemplate, ReadsAClassGivenByName) {
    auto bytes = test::find_dialog_bytes();
    // Name the first control's class "Edit" by pointing into a text that holds it.
    const std::string name = "Edit";
    // Taken before the insertion, so it is the offset where the name will start: 265, with the
    // bytes then growing to 269.
    const auto at = static_cast<std::uint16_t>(bytes.size());
    bytes.insert(bytes.end(), name.begin(), name.end());
    // The stored size has to grow too, or the name would lie behind the end the header states.
    put16(bytes, 0, static_cast<std::uint16_t>(bytes.size()));
    // The length 4 marks the class as named and also ends the name, which has no closing zero.
    put16(bytes, 44 + 4, 4);
    put16(bytes, 44 + 6, at);
    auto dialog = pm::parse_dialog_template(bytes);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->controls[0].class_name, "Edit");
    // The label's class number 5 was overwritten by the name's offset, so the number must no
    // longer match.
    EXPECT_FALSE(dialog->controls[0].is_class(5));
}

}  // namespace
