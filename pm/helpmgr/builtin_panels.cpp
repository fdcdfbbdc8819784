// The help for help (how to use the help window) and the help index, in German (code page 850).
#include "pm/helpmgr/builtin_panels.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace pm::help {
namespace {

// Builds two help panels in memory from text blocks: a fixed German guide and an index generated
// from a library. Each piece of text is paired with a number; the fixed texts carry 0 there, while
// index_panel puts in the number of the panel the entry leads to. Nothing is cached, so an index
// reflects the library passed to that call.
Block paragraph(std::string text) {
    return {BlockKind::Paragraph, {{std::move(text), 0}}};
}
Block item(std::string text) {
    return {BlockKind::ListItem, {{std::move(text), 0}}};
}
// A row of a table of keys: the key, then what it does, in a column of its own.
Block key_row(std::string_view key, std::string_view meaning) {
    constexpr std::size_t kKeyColumn = 19;
    std::string text(key);
    // Pads the key to 19 characters but leaves at least one space after a longer one: "Esc" gets
    // 16 spaces, while a key of 19 characters gets one and its meaning starts one column late.
    text.resize(std::max(kKeyColumn, text.size() + 1), ' ');
    return {BlockKind::Line, {{text + std::string(meaning), 0}}};
}

// The German alphabetical order: letters without case, umlauts as their base letters, ß as ss.
std::string sort_key(const std::string& cp850) {
    std::string key;
    // The unsigned type matters: as a negative signed char, a byte such as 0x84 would match none
    // of the cases.
    for (unsigned char c : cp850) {
        switch (c) {
            case 0x84:
            case 0x8E:
                key += 'a';
                break;  // ä Ä
            case 0x94:
            case 0x99:
                key += 'o';
                break;  // ö Ö
            case 0x81:
            case 0x9A:
                key += 'u';
                break;  // ü Ü
            case 0xE1:
                key += "ss";
                break;  // ß
            default:
                // Only A to Z are folded here, by adding 32; other bytes pass unchanged. "Öffnen"
                // thus becomes "offnen".
                key += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        }
    }
    return key;
}

}  // namespace

Panel help_for_help_panel() {
    Panel panel;
    panel.title = "Hilfe f\x81r Hilfefunktionen";
    panel.blocks = {
        paragraph("Das Hilfefenster erkl\x84rt jeden Befehl des Editors. Es bleibt offen, w\x84hrend Sie "
                  "weiterarbeiten: Mit einem Klick in das Editorfenster kehren Sie zum Text zur\x81"
                  "ck, und Esc schlie\xE1t das Hilfefenster."),
        paragraph("So erreichen Sie die Hilfe:"),
        item("F1 zeigt die Hilfe zum hervorgehobenen Men\x81punkt, sonst die allgemeine Hilfe zum Editor."),
        item("Das Men\x81 \"Hilfe\" bietet den Hilfeindex, die erweiterte Hilfe, diese Hilfe und die "
             "Hilfe f\x81r Tasten."),
        paragraph("Im Hilfefenster:"),
        key_row("Pfeiltasten", "zeilenweise rollen"),
        key_row("Bild auf, Bild ab", "um eine Fensterh\x94he bl\x84ttern"),
        key_row("Pos1, Ende", "an den Anfang, an das Ende des Themas"),
        key_row("Tab, Umschalt+Tab",
                "zum n\x84"
                "chsten, zum vorigen Verweis"),
        key_row("Eingabetaste", "dem Verweis folgen"),
        key_row("R\x81"
                "cktaste",
                "zur\x81"
                "ck zum vorigen Thema"),
        key_row("Alt+I", "Hilfeindex"),
        key_row("F1", "diese Hilfe"),
        key_row("Esc",
                "Hilfefenster schlie\xE1"
                "en"),
        paragraph("Mit der Maus folgen Sie einem Verweis, indem Sie ihn anklicken. Mit dem Mausrad und der "
                  "Bildlaufleiste bl\x84ttern Sie im Text: Die Pfeile bewegen ihn um eine Zeile, ein Klick "
                  "neben den Schieber um eine Fensterh\x94he, und den Schieber k\x94nnen Sie ziehen. An der "
                  "Titelleiste verschieben Sie das Fenster."),
    };
    return panel;
}

Panel index_panel(const HelpLibrary& library) {
    // The pointers into the library serve only until the blocks are built; the returned panel
    // holds terms and panel numbers instead.
    std::vector<std::pair<std::string, const Panel*>> entries;
    for (const Panel& panel : library.panels()) {
        entries.emplace_back(panel.title, &panel);
        // A term equal to the title is left out, since the title has already been entered for this
        // panel.
        for (const std::string& term : panel.index_terms)
            if (term != panel.title) entries.emplace_back(term, &panel);
    }
    // Entries with equal keys, such as two that differ only in case, keep the order of the
    // library.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return sort_key(a.first) < sort_key(b.first); });
    Panel panel;
    panel.title = "Hilfeindex";
    for (const auto& [term, target] : entries)
        panel.blocks.push_back({BlockKind::Line, {{term, target->number}}});
    return panel;
}

}  // namespace pm::help
