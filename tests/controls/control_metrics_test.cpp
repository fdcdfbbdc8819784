// Button widths, icon references and line breaking of control texts.
#include "pm/controls/control_metrics.h"

#include <gtest/gtest.h>

#include "pm/controls/controls.h"

namespace {

// The tilde that marks the mnemonic takes no cell: "~Abbruch" has seven visible letters plus one
// edge cell on either side, so 9; "OK" gives 2 + 2 = 4.
TEST(ControlMetrics, AButtonNeedsItsLabelAndAnEdgeOnEitherSide) {
    EXPECT_EQ(pm::push_button_width("~Abbruch"), 9);
    EXPECT_EQ(pm::push_button_width("OK"), 4);
}

TEST(ControlMetrics, IconTextsReferToResources) {
    // The explicit length 3 keeps the zero byte, which a plain literal would lose as its
    // terminator. The number follows 0xFF low byte first: 01 02 reads as 0x0201.
    EXPECT_EQ(pm::resource_reference(std::string("\xFF\x0A\x00", 3)), 10);
    EXPECT_EQ(pm::resource_reference(std::string("\xFF\x01\x02", 3)), 0x0201);
    EXPECT_EQ(pm::resource_reference("#10"), 10);
    EXPECT_EQ(pm::resource_reference("#65535"), 65535);
    EXPECT_FALSE(pm::resource_reference("#65536"));
    EXPECT_FALSE(pm::resource_reference("#1a"));
    EXPECT_FALSE(pm::resource_reference("#"));
    EXPECT_FALSE(pm::resource_reference("OK"));
    EXPECT_FALSE(pm::resource_reference(std::string("\xFE\x0A\x00", 3)));
}

TEST(ControlMetrics, TextsWrapAtBlanksAndLineFeeds) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string_view> lines;
    };
    const Case cases[] = {
        {"Datei vor dem Verlassen sichern?", 40, {"Datei vor dem Verlassen sichern?"}},
        {"Datei vor dem Verlassen sichern?", 12, {"Datei vor", "dem", "Verlassen", "sichern?"}},
        {"eins\nzwei", 40, {"eins", "zwei"}},
        {"eins\r\nzwei", 40, {"eins", "zwei"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab  cd", 3, {"ab", "cd"}},
        {"", 10, {""}},
        // A stand-in is one character: "€€€ Ł" and "€€€" in code page 850 with stand-ins.
        {"\xCF"
         "20AC\xCF"
         "20AC\xCF"
         "20AC \xCF"
         "0141",
         4,
         {"\xCF"
          "20AC\xCF"
          "20AC\xCF"
          "20AC",
          "\xCF"
          "0141"}},
        {"\xCF"
         "20AC\xCF"
         "20AC\xCF"
         "20AC",
         2,
         {"\xCF"
          "20AC\xCF"
          "20AC",
          "\xCF"
          "20AC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pm::wrap_text(c.text, c.width), c.lines);
    }
}

}  // namespace
