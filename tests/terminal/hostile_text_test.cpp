// Nothing from a file or a file name reaches the terminal raw: escape sequences in them are
// drawn as glyphs and cannot clear the screen, set the title or the clipboard.
#include <gtest/gtest.h>

#include "tests/terminal/editor_session.h"

namespace {

TEST(HostileText, EscapeSequencesInAFileAreDrawnNotObeyed) {
    test_support::TempDir files;
    const auto file =
        files.write("boese.txt", "Anfang\x1b]2;gekapert\a\x1b]52;c;QUFB\a\x1b[2J\x1b[?1049l\r\nEnde\r\n");
    terminal_tests::EditorSession editor({file.string()});
    ASSERT_TRUE(editor->wait_for_text("Anfang")) << editor->dump();
    EXPECT_TRUE(editor->screen_contains("Ende")) << "the screen was not cleared\n" << editor->dump();
    EXPECT_TRUE(editor->wait_for([&] { return editor->title().find("boese.txt") != std::string::npos; }))
        << editor->title();
    const std::string& raw = editor->raw_output();
    EXPECT_EQ(raw.find("gekapert\a"), std::string::npos);
    EXPECT_EQ(raw.find("\x1b]52"), std::string::npos);
    EXPECT_EQ(editor->mode(1049), true) << "still on the alternate screen";
    // The ESC before ']' is drawn as the left arrow.
    EXPECT_NE(raw.find("\xe2\x86\x90]2;gekapert"), std::string::npos);
}

TEST(HostileText, EscapeSequencesInAFileNameDoNotReachTheTitleRaw) {
    test_support::TempDir files;
    const auto file = files.write("x\x1b]2;gekapert\a.txt", "Inhalt\r\n");
    terminal_tests::EditorSession editor({file.string()});
    ASSERT_TRUE(editor->wait_for_text("Inhalt")) << editor->dump();
    ASSERT_TRUE(editor->wait_for([&] {
        return !editor->osc(2).empty() && editor->osc(2).back().find(".txt") != std::string::npos;
    })) << editor->dump();
    EXPECT_EQ(editor->osc(2).back().find('\x1b'), std::string::npos);
    EXPECT_EQ(editor->raw_output().find("\x1b]2;gekapert"), std::string::npos);
}

}  // namespace
