// Help in a real terminal: the keys panel from the Help menu, F1 on a menu item, Esc closing the
// help window, and the icon of the product-information dialog drawn in colour.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;

constexpr const char* kHelpTitle = "Morvex Hilfe";
const std::string kCoveredLine = "Dieser Text steht unter dem Hilfefenster und kommt wieder";

// Waits for the help window and says whether the row below its title (the panel's heading) holds the text.
::testing::AssertionResult help_shows_heading(test_support::TerminalSession& terminal,
                                              std::string_view heading) {
    const auto shown = [&] {
        const auto title = find_on_screen(terminal, kHelpTitle);
        return title.found() && terminal.screen_text(title.row + 1).find(heading) != std::string::npos;
    };
    if (terminal.wait_for(shown)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no help window with the heading \"" << heading << "\"\n"
                                         << terminal.dump();
}

void close_help_and_expect_the_text_back(EditorSession& editor) {
    editor->send_keys(keys::kEsc);
    EXPECT_TRUE(text_gone(editor.terminal(), kHelpTitle)) << editor->dump();
    EXPECT_TRUE(text_row_shows(editor.terminal(), 0, kCoveredLine));
}

TEST(HelpInTerminal, KeysHelpShowsTheKeysPanelAndEscClosesIt) {
    EditorSession editor;
    editor->send_keys(kCoveredLine);
    ASSERT_TRUE(text_row_shows(editor.terminal(), 0, kCoveredLine));
    editor->send_keys(keys::alt('h'));
    ASSERT_TRUE(editor->wait_for_text("Hilfe für Tasten...")) << editor->dump();
    editor->send_keys("t");
    EXPECT_TRUE(help_shows_heading(editor.terminal(), "Tasten"));
    EXPECT_TRUE(editor->screen_contains("Strg+N")) << editor->dump();
    EXPECT_FALSE(editor->screen_contains("Hilfe für Tasten...")) << "the menu stays open\n" << editor->dump();
    close_help_and_expect_the_text_back(editor);
}

TEST(HelpInTerminal, F1OnTheOpenItemShowsItsPanel) {
    EditorSession editor;
    editor->send_keys(kCoveredLine);
    ASSERT_TRUE(text_row_shows(editor.terminal(), 0, kCoveredLine));
    editor->send_keys(keys::alt('d'));
    ASSERT_TRUE(editor->wait_for_text("Verlassen...")) << editor->dump();
    editor->send_keys(keys::kDown);  // ~Öffnen...
    editor->send_keys(keys::kF1);
    EXPECT_TRUE(help_shows_heading(editor.terminal(), "Öffnen"));
    EXPECT_TRUE(editor->screen_contains("Strg+O")) << editor->dump();
    EXPECT_FALSE(editor->screen_contains("Verlassen...")) << "the menu stays open\n" << editor->dump();
    close_help_and_expect_the_text_back(editor);
}

TEST(HelpInTerminal, ProductInformationShowsTheIconInColouredHalfBlocks) {
    EditorSession editor;
    editor->send_keys(keys::alt('h'));
    ASSERT_TRUE(editor->wait_for_text("Produktinformation...")) << editor->dump();
    editor->send_keys("p");
    const auto dialog_up = [&] {
        return find_on_screen(editor.terminal(), " OK ").found() &&
               editor->screen_contains("Produktinformation");
    };
    ASSERT_TRUE(editor->wait_for(dialog_up)) << editor->dump();
    const auto title = find_on_screen(editor.terminal(), "Produktinformation");
    const int button_row = find_on_screen(editor.terminal(), " OK ").row;
    const int background = editor->cell(title.col, title.row + 1).bg;  // the dialog's, below its title bar
    // Each cell of the icon is the upper half block, its upper pixel in the foreground colour
    // and its lower one in the background colour; the transparent pixels show the dialog.
    int picture_cells = 0;
    std::set<int> colours;
    for (int row = title.row + 1; row < button_row; ++row) {
        for (int col = 0; col < editor->cols(); ++col) {
            const auto cell = editor->cell(col, row);
            if (cell.utf8 != "\xe2\x96\x80") continue;
            if (cell.fg != background || cell.bg != background) ++picture_cells;
            for (int colour : {cell.fg, cell.bg})
                if (colour != background) colours.insert(colour);
        }
    }
    EXPECT_GE(picture_cells, 6) << editor->dump();
    EXPECT_GE(colours.size(), 2u) << "the picture has several colours besides the dialog's\n"
                                  << editor->dump();
    editor->send_keys(keys::kEsc);
    EXPECT_TRUE(text_gone(editor.terminal(), "Produktinformation")) << editor->dump();
}

}  // namespace
