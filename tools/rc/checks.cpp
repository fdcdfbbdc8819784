// Cross-checks between menu, accelerators, help tables, dialogs and icons.
#include "tools/rc/checks.h"

#include <functional>
#include <set>
#include <utility>

#include "tools/rc/shortcut.h"

namespace rc {
namespace {

// Checks a parsed script for contradictions between its resources and reports the first one
// through fail. check_script first makes sure that ids are unique within each kind, because the
// later checks look resources up by id with with_id and take the first match. It then compares
// menus with accelerator tables in both directions, and last follows the references from help
// tables and dialogs. Nothing in the script is changed.
std::string hex(std::uint16_t v) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) s += digits[(v >> shift) & 0xF];
    return s;
}

// The item pointer leads into the script's menu tree, so a Shortcut must not outlive the script.
struct Shortcut {
    const MenuItem* item;
    KeyCombination keys;
};

// Visits an item before its submenu, at any depth; an empty submenu ends the recursion.
void for_each_item(const std::vector<MenuItem>& items, const std::function<void(const MenuItem&)>& visit) {
    for (const MenuItem& item : items) {
        visit(item);
        for_each_item(item.submenu, visit);
    }
}

// A missing menu gives an empty list, and items without a shortcut text are left out.
std::vector<Shortcut> shortcuts_of(const Menu* menu, const Defines& defines) {
    std::vector<Shortcut> shortcuts;
    if (!menu) return shortcuts;
    for_each_item(menu->items, [&](const MenuItem& item) {
        if (auto text = shortcut_text(item.text))
            shortcuts.push_back({&item, keys_of_shortcut(*text, defines, item.where)});
    });
    return shortcuts;
}

// The menu and the accelerator table of one id agree one to one.
void check_menu_against_accelerators(const Menu* menu, const AccelTable* table, const Defines& defines) {
    std::vector<Shortcut> shortcuts = shortcuts_of(menu, defines);
    std::vector<AccelEntry> entries = table ? table->entries : std::vector<AccelEntry>{};

    // Running this first means that the search below can find at most one entry for a combination.
    std::set<std::pair<std::uint16_t, std::uint16_t>> seen;
    for (const AccelEntry& e : entries)
        if (!seen.insert({e.flags, e.key}).second)
            fail(e.where, "accelerator keys " + hex(e.flags) + " " + hex(e.key) + " are bound twice");

    for (const Shortcut& s : shortcuts) {
        const AccelEntry* bound = nullptr;
        for (const AccelEntry& e : entries)
            if (e.flags == s.keys.flags && e.key == s.keys.key) bound = &e;
        // The text is surely there, since shortcuts_of keeps only items that have one.
        std::string shown = *shortcut_text(s.item->text);
        if (!bound)
            fail(s.item->where, "shortcut text '" + shown + "' of item " + std::to_string(s.item->id) +
                                    " has no accelerator entry");
        // bound is dereferenced here, so the check above depends on fail not returning. This
        // comparison also catches two items with different ids showing the same keys: the entry
        // can name only one of them.
        if (bound->command != s.item->id)
            fail(s.item->where, "shortcut text '" + shown + "' of item " + std::to_string(s.item->id) +
                                    " is bound to command " + std::to_string(bound->command));
    }
    // The opposite direction: an entry passes only if a single item has both its command as id and
    // its keys in the text.
    for (const AccelEntry& e : entries) {
        bool named = false;
        for (const Shortcut& s : shortcuts)
            named |= s.item->id == e.command && s.keys == KeyCombination{e.flags, e.key};
        if (!named)
            fail(e.where, "accelerator entry " + hex(e.flags) + " " + hex(e.key) + " -> " +
                              std::to_string(e.command) +
                              " has no menu item whose shortcut text names its keys");
    }
}

// Returns a pointer into the given vector, or nullptr when no resource has the id.
template <class Resource>
const Resource* with_id(const std::vector<Resource>& resources, std::uint16_t id) {
    for (const Resource& r : resources)
        if (r.id == id) return &r;
    return nullptr;
}

template <class Resource>
void check_unique(const std::vector<Resource>& resources, const char* what) {
    std::set<std::uint16_t> ids;
    // The failure is reported at the later of the two definitions.
    for (const Resource& r : resources)
        if (!ids.insert(r.id).second)
            fail(r.where, std::string(what) + " " + std::to_string(r.id) + " is defined twice");
}

void check_help(const Script& script) {
    // Holds the items of all menus and submenus together, because a help row does not say which
    // menu its item is in.
    std::set<std::uint16_t> menu_ids;
    for (const Menu& m : script.menus)
        for_each_item(m.items, [&](const MenuItem& item) { menu_ids.insert(item.id); });
    for (const HelpTable& t : script.help_tables)
        for (const HelpWindow& w : t.windows) {
            if (w.window_id == 0) fail(w.where, "window id 0 would end the help table");
            if (!with_id(script.help_subtables, w.subtable_id))
                fail(w.where, "help subtable " + std::to_string(w.subtable_id) + " does not exist");
        }
    for (const HelpSubtable& t : script.help_subtables) {
        // The set starts anew for each subtable, so the same item may have a row in two different
        // subtables.
        std::set<std::uint16_t> items;
        for (const HelpRow& row : t.rows) {
            if (row.item == 0) fail(row.where, "item id 0 would end the help subtable");
            // A row carries both numbers, yet they have to be equal: item 300 may only lead to
            // panel 300.
            if (row.panel != row.item)
                fail(row.where, "help row maps item " + std::to_string(row.item) + " to panel " +
                                    std::to_string(row.panel) + " of another number");
            if (!menu_ids.count(row.item))
                fail(row.where, "help row names item " + std::to_string(row.item) + ", which no menu has");
            if (!items.insert(row.item).second)
                fail(row.where, "item " + std::to_string(row.item) + " has two help rows");
        }
    }
}

void check_dialog_references(const Script& script) {
    for (const Dialog& d : script.dialogs)
        for (const DialogItem& c : d.controls)
            if (c.is_resource_reference && !with_id(script.icons, c.resource_id))
                fail(c.where,
                     "control refers to icon " + std::to_string(c.resource_id) + ", which does not exist");
}

}  // namespace

void check_script(const Script& script, const Defines& defines) {
    check_unique(script.menus, "menu");
    check_unique(script.accel_tables, "accelerator table");
    check_unique(script.dialogs, "dialog");
    check_unique(script.help_tables, "help table");
    check_unique(script.help_subtables, "help subtable");
    check_unique(script.icons, "icon");

    // Every menu is checked against the table of its id, and every table against its menu.
    std::set<std::uint16_t> ids;
    for (const Menu& m : script.menus) ids.insert(m.id);
    for (const AccelTable& t : script.accel_tables) ids.insert(t.id);
    // Ids from both sides are needed, because with_id gives nullptr for the side that is absent. A
    // menu without a table then fails on its first shortcut text, and a table without a menu on
    // its first entry; a menu with no shortcuts needs no table.
    for (std::uint16_t id : ids)
        check_menu_against_accelerators(with_id(script.menus, id), with_id(script.accel_tables, id), defines);

    check_help(script);
    check_dialog_references(script);
}

}  // namespace rc
