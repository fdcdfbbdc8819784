// The menu bar in a real terminal: opened with F10 and with Alt and a mnemonic, every submenu
// with its items and shortcut texts.
#include <gtest/gtest.h>

#include "tests/terminal/editor_session.h"

namespace {

// Item names and their shortcut texts stand side by side here, but each string is looked for on
// its own, so neither the order nor the pairing is checked.
const std::vector<std::string> kDateiItems = {
    "Neu...", "Strg+N",           "Öffnen...", "Strg+O",       "Sichern",
    "Strg+S", "Sichern unter...", "Strg+A",    "Verlassen...", "F3",
};
const std::vector<std::string> kEditierenItems = {
    "Widerrufen",     "Alt+Rücktaste",  "Ausschneiden", "Umschalt+Entf", "Kopieren",         "Strg+Einfg",
    "Einfügen",       "Umschalt+Einfg", "Löschen",      "Entf",          "Suchen...",        "Strg+F",
    "Suche Nächsten", "Strg+V",         "Ersetzen...",  "Strg+R",        "Gehe zu Zeile...", "Strg+G",
};
const std::vector<std::string> kHilfeItems = {
    "Hilfeindex...",       "Erweiterte Hilfe...",   "Hilfe für Hilfefunktionen...",
    "Hilfe für Tasten...", "Produktinformation...",
};

// Looks at the screen once, without waiting; the tests call it inside wait_for, which repeats it
// while the submenu is being drawn.
bool shows_all(const test_support::TerminalSession& terminal, const std::vector<std::string>& items) {
    for (const auto& item : items)
        if (!terminal.screen_contains(item)) return false;
    return true;
}

// Names the items absent at the moment of the call. It serves the failure messages, which are
// built only after the wait has given up, so it describes the final screen.
std::string missing(const test_support::TerminalSession& terminal, const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items)
        if (!terminal.screen_contains(item)) text += "\"" + item + "\" ";
    return text;
}

struct OpenCase {
    const char* what;
    std::string keys;
    const std::vector<std::string>* items;
};

TEST(MenuInTerminal, SubmenusOpenWithTheirItems) {
    // ESC [21~ is F10, ESC [B is Down, ESC [C is Right, and ESC directly before a letter is Alt
    // with that letter. Before d and e the literal must be split, since both are hex digits and
    // would otherwise become part of the escape.
    const OpenCase cases[] = {
        {"F10 and Enter open Datei", "\x1b[21~\r", &kDateiItems},
        {"F10 and Down open Datei", "\x1b[21~\x1b[B", &kDateiItems},
        {"Alt+D opens Datei",
         "\x1b"
         "d",
         &kDateiItems},
        {"Alt+E opens Editieren",
         "\x1b"
         "e",
         &kEditierenItems},
        {"Alt+H opens Hilfe",
         "\x1b"
         "h",
         &kHilfeItems},
        {"F10, Right, Enter open Editieren", "\x1b[21~\x1b[C\r", &kEditierenItems},
    };
    for (const auto& c : cases) {
        // A new editor for each case, so that no submenu left open by the case before can satisfy
        // the check.
        terminal_tests::EditorSession editor;
        editor->send_keys(c.keys);
        EXPECT_TRUE(editor->wait_for([&] { return shows_all(editor.terminal(), *c.items); }))
            << c.what << ": missing " << missing(editor.terminal(), *c.items) << "\n"
            << editor->dump();
    }
}

TEST(MenuInTerminal, RightArrowWalksFromSubmenuToSubmenu) {
    terminal_tests::EditorSession editor;
    editor->send_keys(
        "\x1b"
        "d");
    // The first Right must meet an open submenu; on a closed one it would be an ordinary cursor
    // key in the text.
    ASSERT_TRUE(editor->wait_for([&] { return shows_all(editor.terminal(), kDateiItems); }))
        << editor->dump();
    // One Right for each step, from Datei to Editieren and then to Hilfe. Each submenu is awaited
    // before the next key goes out.
    for (const auto* items : {&kEditierenItems, &kHilfeItems}) {
        editor->send_keys("\x1b[C");
        EXPECT_TRUE(editor->wait_for([&] { return shows_all(editor.terminal(), *items); }))
            << "missing " << missing(editor.terminal(), *items) << "\n"
            << editor->dump();
    }
}

TEST(MenuInTerminal, EscClosesTheSubmenu) {
    terminal_tests::EditorSession editor;
    editor->send_keys(
        "\x1b"
        "d");
    // Without this wait the check after Esc could pass at once, on a screen where the submenu had
    // not been drawn yet.
    ASSERT_TRUE(editor->wait_for_text("Verlassen...")) << editor->dump();
    editor->send_keys("\x1b");
    EXPECT_TRUE(editor->wait_for([&] { return !editor->screen_contains("Verlassen..."); })) << editor->dump();
}

TEST(MenuInTerminal, ExitChosenFromTheMenuEndsTheProgram) {
    terminal_tests::EditorSession editor;
    editor->send_keys(
        "\x1b"
        "d");
    ASSERT_TRUE(editor->wait_for_text("Verlassen...")) << editor->dump();
    // The open submenu takes the bare letter as a choice, without Alt. Nothing was typed into the
    // document, so the program ends without a question about saving.
    editor->send_keys("v");
    EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
    // Comes after exit_status, as the terminal's modes can be judged only once the program has
    // ended; the empty string means none is left on.
    EXPECT_EQ(test_support::modes_left_on(editor.terminal()), "");
}

}  // namespace
