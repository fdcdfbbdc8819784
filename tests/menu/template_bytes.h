// Hand-made stored forms of menus and accelerator tables for the tests, and the editor's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

namespace test_bytes {

// The makers below fill this by position, so the order of the fields matters. `text` holds the
// label with its "~" and, after a tab, the shortcut.
struct Item {
    USHORT style = MIS_TEXT;
    USHORT attribute = 0;
    USHORT id = 0;
    std::string text;
    std::vector<Item> submenu;
};

// Low byte first, so 850 becomes 0x52, 0x03. Bits above the lower 16 are dropped.
inline void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// A template as stored: length, code page 850, header word 4, count, then the items.
inline std::vector<std::uint8_t> menu_template(const std::vector<Item>& items) {
    // Four bytes are held free for the length, which is known only once all items are written.
    std::vector<std::uint8_t> out(4, 0);
    put16(out, 850);
    put16(out, 4);
    put16(out, static_cast<unsigned>(items.size()));
    for (const Item& item : items) {
        put16(out, item.style);
        put16(out, item.attribute);
        put16(out, item.id);
        // The style decides what follows the three words. A separator has neither flag and so
        // takes just 6 bytes, and any text set on it would not be stored.
        if (item.style & MIS_TEXT) {
            out.insert(out.end(), item.text.begin(), item.text.end());
            out.push_back(0);
        }
        if (item.style & MIS_SUBMENU) {
            // The recursion gives the submenu a complete template with its own header and length,
            // placed right after the text's NUL.
            const auto sub = menu_template(item.submenu);
            out.insert(out.end(), sub.begin(), sub.end());
        }
    }
    const auto length = static_cast<std::uint32_t>(out.size());
    // Low byte first: 634 is 0x027A and is stored as 7A 02 00 00.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(length >> (8 * i));
    return out;
}

// The id 0xFFFF is shared by all separators, so they can't be told apart by id.
inline Item separator() {
    return Item{MIS_SEPARATOR, MIA_DISABLED, 0xFFFF, {}, {}};
}
// Takes text and items by value and moves them on, so nested lists can be written in place.
inline Item submenu(USHORT id, std::string text, std::vector<Item> items) {
    return Item{MIS_TEXT | MIS_SUBMENU, 0, id, std::move(text), std::move(items)};
}
inline Item command(USHORT id, std::string text) {
    return Item{MIS_TEXT, 0, id, std::move(text), {}};
}

// The tests' byte counts hold only if the literals are compiled to code page 850, where "Ö" is one
// byte; in UTF-8 it would be two and the size no longer 143.
inline std::vector<Item> file_menu() {
    return {command(101, "~Neu...\tStrg+N"),  command(102, "~Öffnen...\tStrg+O"),        separator(),
            command(103, "~Sichern\tStrg+S"), command(104, "Sichern ~unter...\tStrg+A"), separator(),
            command(105, "~Verlassen...\tF3")};
}
// Tests rely on the order here: entry i appears on row 3 + i, and "Einfügen" comes before
// "Ersetzen", the two that share E.
inline std::vector<Item> edit_menu() {
    return {command(201, "~Widerrufen\tAlt+Rücktaste"),
            separator(),
            command(202, "~Ausschneiden\tUmschalt+Entf"),
            command(203, "~Kopieren\tStrg+Einfg"),
            command(204, "~Einfügen\tUmschalt+Einfg"),
            command(205, "~Löschen\tEntf"),
            separator(),
            command(206, "~Suchen...\tStrg+F"),
            command(207, "Suche ~Nächsten\tStrg+V"),
            command(208, "~Ersetzen...\tStrg+R"),
            separator(),
            command(209, "~Gehe zu Zeile...\tStrg+G")};
}
// The ids don't rise with the position, which lets a test notice a parser that reorders items.
inline std::vector<Item> help_menu() {
    return {command(304, "Hilfe~index..."),
            command(302, "~Erweiterte Hilfe..."),
            command(301, "Hilfe für ~Hilfefunktionen..."),
            command(303, "Hilfe für ~Tasten..."),
            separator(),
            command(305, "~Produktinformation...")};
}
// The bar's ids 100, 200 and 300 are also what WM_INITMENU reports when the pull-down opens.
inline std::vector<Item> editor_menu() {
    return {submenu(100, "~Datei", file_menu()), submenu(200, "~Editieren", edit_menu()),
            submenu(300, "~Hilfe", help_menu())};
}

struct Entry {
    USHORT flags, key, command;
};
// The order is part of the stored form; tests look at entries 1 and 7 by index. Several keys
// repeat with other modifiers, such as VK_DELETE with and without Shift. The commands are ids of
// menu items, so a key and its item lead to the same command.
inline std::vector<Entry> editor_accelerators() {
    return {{AF_VIRTUALKEY, VK_F3, 105},
            {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, 201},
            {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, 202},
            {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, 203},
            {AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, 204},
            {AF_VIRTUALKEY, VK_DELETE, 205},
            {AF_CHAR | AF_CONTROL, 'f', 206},
            {AF_CHAR | AF_CONTROL, 'v', 207},
            {AF_CHAR | AF_CONTROL, 'r', 208},
            {AF_CHAR | AF_CONTROL, 'g', 209},
            {AF_CHAR | AF_CONTROL, 'n', 101},
            {AF_CHAR | AF_CONTROL, 'o', 102},
            {AF_CHAR | AF_CONTROL, 's', 103},
            {AF_CHAR | AF_CONTROL, 'a', 104}};
}

// An accelerator table as stored: count, code page 850, entries of flags, key, command.
inline std::vector<std::uint8_t> accelerator_table(const std::vector<Entry>& entries) {
    // No total length is stored, unlike in a menu template: the size follows from the count, 4 + 6
    // * 14 = 88 bytes for the editor's table.
    std::vector<std::uint8_t> out;
    put16(out, static_cast<unsigned>(entries.size()));
    put16(out, 850);
    for (const Entry& e : entries) {
        put16(out, e.flags);
        put16(out, e.key);
        put16(out, e.command);
    }
    return out;
}

}  // namespace test_bytes
