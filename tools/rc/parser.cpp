// The resource script's parser: statements, expressions over the included names, and kinds.
#include "tools/rc/parser.h"

#include <fstream>
#include <map>
#include <sstream>

#include "pm/formats/window_classes.h"
#include "tools/rc/lexer.h"

namespace rc {
namespace {

// A kind of dialog item: its window class and complete style, named once in the script.
struct Kind {
    std::uint16_t class_number = 0;
    std::uint32_t style = 0;
};

// The class names a kind statement may use; kind() refuses others.
const std::map<std::string, std::uint16_t> kClassNumbers = {
    {"frame", pm::kFrameClass},
    {"button", pm::kButtonClass},
    {"static", pm::kStaticClass},
    {"entryfield", pm::kEntryFieldClass},
};

// Opened in binary mode so that the bytes reach the tokenizer without newline translation. `where`
// is the position blamed when the file cannot be opened.
std::string read_file(const std::filesystem::path& path, const Location& where) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(where, "cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A recursive descent parser that looks one token ahead. statement() chooses by the first word,
// and each statement's method then consumes its own tokens and adds to result_. Headers fill
// result_.defines and kind statements fill kinds_ as the script is read, so a name or kind must
// come before its first use.
class Parser {
public:
    Parser(const std::filesystem::path& path, const std::vector<std::filesystem::path>& include_dirs)
        : path_(path), include_dirs_(include_dirs) {
        tokens_ = tokenize(read_file(path, Location{path.string(), 0}), path.string());
    }

    // Moves the result out, so a parser is good for one run. The loop ends at the End token, which
    // take() does not step past.
    ParsedScript run() {
        while (peek().kind != TokenKind::End) statement();
        return std::move(result_);
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    // The last token is handed out again and again without advancing: with 3 tokens pos_ stops at
    // 2, so peek() stays in range. The returned reference stays valid because tokens_ does not
    // change after construction.
    const Token& take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }

    bool at_word(const char* word) const { return peek().kind == TokenKind::Word && peek().text == word; }
    bool at_mark(const char* mark) const { return peek().kind == TokenKind::Mark && peek().text == mark; }

    void expect_word(const char* word) {
        if (!at_word(word))
            fail(peek().where, std::string("expected '") + word + "', found '" + peek().text + "'");
        take();
    }
    void expect_mark(const char* mark) {
        if (!at_mark(mark))
            fail(peek().where, std::string("expected '") + mark + "', found '" + peek().text + "'");
        take();
    }
    // A text, or a name of a text the included headers define; adjacent ones are joined, as in C.
    std::string expect_text() {
        if (!at_text()) fail(peek().where, "expected a text in double quotes");
        std::string text;
        // Takes as many texts as follow, so "ab" "cd" gives abcd. A word the headers define as a
        // text is taken too, so a kind name that follows a text must not also be such a name.
        while (at_text()) {
            const Token& t = take();
            // at_text() has just found this word among the defines, so find_text has a value to
            // dereference.
            text += t.kind == TokenKind::Text ? t.text : *result_.defines.find_text(t.text);
        }
        return text;
    }
    bool at_text() const {
        return peek().kind == TokenKind::Text ||
               (peek().kind == TokenKind::Word && result_.defines.find_text(peek().text));
    }
    std::string expect_name() {
        if (peek().kind != TokenKind::Word) fail(peek().where, "expected a name");
        return take().text;
    }
    // "{" entry... "}": reads one entry after another until the closing brace.
    template <typename ReadEntry>
    void braced(ReadEntry read_entry) {
        // Every read_entry must consume a token or fail, or the loop would not end. At the end of
        // the tokens the readers here fail, which is how a missing closing brace gets reported.
        expect_mark("{");
        while (!at_mark("}")) read_entry();
        take();
    }

    // term ("|" term)*, where a term is a number, a character or a name of the included headers.
    std::int64_t expression() {
        // Values are combined in 64 bits and the callers check the range of the whole: 1 | 4 gives
        // 5, and 0x80000000 stays positive instead of turning into a negative 32-bit number.
        std::int64_t value = term();
        while (at_mark("|")) {
            take();
            value |= term();
        }
        return value;
    }
    std::int64_t term() {
        const Token& t = take();
        if (t.kind == TokenKind::Number) return t.number;
        if (t.kind == TokenKind::Word) {
            if (auto value = result_.defines.find(t.text)) return *value;
            fail(t.where, "unknown name " + t.text);
        }
        fail(t.where, "expected a number or a name, found '" + t.text + "'");
    }
    // Accepts the signed and the unsigned 16-bit range together: -1 is stored as 0xFFFF, 65535
    // gives the same word, and 65536 fails.
    std::uint16_t word_value() {
        // Noted before expression() moves on, so the message points at the start of the value.
        Location where = peek().where;
        std::int64_t v = expression();
        if (v < -32768 || v > 65535) fail(where, "value " + std::to_string(v) + " does not fit 16 bits");
        return static_cast<std::uint16_t>(v);
    }
    // Stricter than word_value(): 65535 fails here, where a cast would have turned it into -1.
    std::int16_t signed_value() {
        Location where = peek().where;
        std::int64_t v = expression();
        if (v < -32768 || v > 32767)
            fail(where, "value " + std::to_string(v) + " does not fit a signed 16-bit field");
        return static_cast<std::int16_t>(v);
    }
    // Takes signed and unsigned 32-bit values alike, so -1 becomes 0xFFFFFFFF and a style with its
    // top bit set is accepted.
    std::uint32_t long_value() {
        Location where = peek().where;
        std::int64_t v = expression();
        if (v < INT32_MIN || v > static_cast<std::int64_t>(UINT32_MAX))
            fail(where, "value does not fit 32 bits");
        return static_cast<std::uint32_t>(v);
    }

    // Only peeks at the keyword. The chosen method takes it itself, since most of them keep its
    // position as the statement's `where`.
    void statement() {
        const Token& t = peek();
        if (t.kind != TokenKind::Word) fail(t.where, "expected a statement, found '" + t.text + "'");
        if (t.text == "include") return include();
        if (t.text == "kind") return kind();
        if (t.text == "menu") return menu();
        if (t.text == "accelerators") return accelerators();
        if (t.text == "dialog") return dialog();
        if (t.text == "helptable") return help_table();
        if (t.text == "helpsubtable") return help_subtable();
        if (t.text == "icon") return icon();
        fail(t.where, "unknown statement " + t.text);
    }

    void include() {
        Location where = take().where;
        std::filesystem::path name = expect_text();
        // An absolute name replaces the directory it is joined to, so it is tried as it stands.
        std::vector<std::filesystem::path> candidates{path_.parent_path() / name};
        for (const auto& dir : include_dirs_) candidates.push_back(dir / name);
        for (const auto& candidate : candidates) {
            // The first regular file wins and later candidates are not read; a directory of the
            // same name is passed over.
            if (std::filesystem::is_regular_file(candidate)) {
                result_.defines.read_header(candidate, where);
                return;
            }
        }
        fail(where, "included header " + name.string() + " not found");
    }

    void kind() {
        take();
        Location where = peek().where;
        std::string name = expect_name();
        std::string class_name = expect_name();
        auto cls = kClassNumbers.find(class_name);
        if (cls == kClassNumbers.end()) fail(where, "unknown window class " + class_name);
        if (kinds_.count(name)) fail(where, "kind " + name + " is defined twice");
        // The style is read last, so an unknown class or a repeated name is reported before a bad
        // style value.
        kinds_[name] = Kind{cls->second, long_value()};
    }

    // The menu constants come from the included headers, not from this program, so a script must
    // include their header before its first menu entry. The value is cut to its low 16 bits.
    std::uint16_t define_value(const char* name, const Location& where) {
        return static_cast<std::uint16_t>(result_.defines.require(name, where));
    }

    // Calls itself for each submenu, so nested braces in the script become nested vectors, with
    // the order of the items kept.
    std::vector<MenuItem> menu_items() {
        std::vector<MenuItem> items;
        braced([&] {
            MenuItem item;
            item.where = peek().where;
            if (at_word("separator")) {
                take();
                item.style = define_value("MIS_SEPARATOR", item.where);
                item.attribute = define_value("MIA_DISABLED", item.where);
                // A separator has no id in the script and gets this one. Its has_text stays false,
                // so write_menu_template writes no text for it, not even a terminating zero.
                item.id = 0xFFFF;
            } else if (at_word("item") || at_word("submenu")) {
                bool submenu = take().text == "submenu";
                item.id = word_value();
                item.text = expect_text();
                item.has_text = true;
                item.style = define_value("MIS_TEXT", item.where);
                if (submenu) item.style |= define_value("MIS_SUBMENU", item.where);
                item.is_submenu = submenu;
                // The braces of a submenu must follow its text directly; a plain item has none.
                if (submenu) item.submenu = menu_items();
            } else {
                fail(item.where, "expected item, submenu or separator, found '" + peek().text + "'");
            }
            items.push_back(std::move(item));
        });
        return items;
    }

    void menu() {
        Menu m;
        m.where = take().where;
        m.id = word_value();
        m.items = menu_items();
        result_.script.menus.push_back(std::move(m));
    }

    void accelerators() {
        AccelTable table;
        table.where = take().where;
        table.id = word_value();
        braced([&] {
            AccelEntry entry;
            entry.where = peek().where;
            expect_word("on");
            entry.flags = word_value();
            Location key_at = peek().where;
            // A single term, not an expression: a "|" after the key is refused by the check for
            // "->" below.
            std::int64_t key = term();
            // Unlike word_value(), negative numbers are refused, so -1 does not become key 0xFFFF.
            if (key < 0 || key > 65535)
                fail(key_at, "an accelerator key is a character or a virtual key code");
            entry.key = static_cast<std::uint16_t>(key);
            expect_mark("->");
            entry.command = word_value();
            table.entries.push_back(entry);
        });
        result_.script.accel_tables.push_back(std::move(table));
    }

    // The reference stays valid while a dialog is read, because map elements do not move and only
    // kind() adds to the map. A quoted text that spells a kind's name is refused.
    const Kind& kind_named(const Token& t) {
        auto it = kinds_.find(t.text);
        if (t.kind != TokenKind::Word || it == kinds_.end()) fail(t.where, "unknown kind " + t.text);
        return it->second;
    }

    // "at X Y size CX CY"
    void placement(DialogItem& item) {
        expect_word("at");
        item.x = signed_value();
        item.y = signed_value();
        expect_word("size");
        item.cx = signed_value();
        item.cy = signed_value();
    }

    void dialog() {
        Dialog d;
        d.where = take().where;
        d.id = word_value();
        // The frame is stored as a dialog item of its own and shares the dialog's position and id.
        d.frame.where = d.where;
        d.frame.id = d.id;
        d.frame.text = expect_text();
        const Kind& frame_kind = kind_named(take());
        d.frame.class_number = frame_kind.class_number;
        d.frame.style = frame_kind.style;
        placement(d.frame);
        expect_word("data");
        d.frame_flags = long_value();
        expect_word("bytes");
        // Not compared with anything here; store_dialog() fails when the laid-out template ends at
        // another byte.
        d.declared_size = word_value();
        braced([&] {
            DialogItem item;
            item.where = peek().where;
            const Kind& k = kind_named(take());
            item.class_number = k.class_number;
            item.style = k.style;
            item.id = word_value();
            // Either a resource id or a text follows the control's id, and a reference leaves the
            // text empty. store_dialog.cpp writes a reference as three bytes, 0xFF and then the id
            // with its low byte first: id 0x0102 gives FF 02 01.
            if (at_word("resource")) {
                take();
                item.is_resource_reference = true;
                item.resource_id = word_value();
            } else {
                item.text = expect_text();
            }
            placement(item);
            d.controls.push_back(std::move(item));
        });
        result_.script.dialogs.push_back(std::move(d));
    }

    void help_table() {
        HelpTable table;
        table.where = take().where;
        table.id = word_value();
        braced([&] {
            HelpWindow w;
            w.where = peek().where;
            expect_word("window");
            w.window_id = word_value();
            expect_word("subtable");
            // Whether a subtable with this id exists is not checked here, so the two kinds of
            // table may come in either order.
            w.subtable_id = word_value();
            expect_word("extended");
            w.extended_panel = word_value();
            table.windows.push_back(w);
        });
        result_.script.help_tables.push_back(std::move(table));
    }

    void help_subtable() {
        HelpSubtable table;
        table.where = take().where;
        table.id = word_value();
        braced([&] {
            HelpRow row;
            row.where = peek().where;
            expect_word("item");
            row.item = word_value();
            expect_word("panel");
            row.panel = word_value();
            table.rows.push_back(row);
        });
        result_.script.help_subtables.push_back(std::move(table));
    }

    void icon() {
        Icon i;
        i.where = take().where;
        i.id = word_value();
        // Relative to the script's folder, not to the working directory, and the include
        // directories are not searched. The picture itself is first read in store_icon().
        i.picture = path_.parent_path() / expect_text();
        expect_word("hotspot");
        i.hotspot_x = word_value();
        i.hotspot_y = word_value();
        result_.script.icons.push_back(std::move(i));
    }

    std::filesystem::path path_;
    std::vector<std::filesystem::path> include_dirs_;
    std::vector<Token> tokens_;
    // Index of the next token, kept below tokens_.size() by take().
    std::size_t pos_ = 0;
    // Needed only while parsing: dialog items copy the class number and style, so the result does
    // not refer back to kinds.
    std::map<std::string, Kind> kinds_;
    ParsedScript result_;
};

}  // namespace

ParsedScript parse_script(const std::filesystem::path& path,
                          const std::vector<std::filesystem::path>& include_dirs) {
    return Parser(path, include_dirs).run();
}

}  // namespace rc
