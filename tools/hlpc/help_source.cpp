// The help source reader.
#include "tools/hlpc/help_source.h"

#include <charconv>
#include <fstream>
#include <map>

#include "tools/common/utf8_to_cp850.h"

namespace hlpc {
namespace {

using pm::help::Block;
using pm::help::BlockKind;
using pm::help::Span;
using tools::fail;
using tools::Location;

// Turns the help text into panels in two passes. read_help_source goes line by line and collects
// text in one pending block, which a blank line, a new kind of line or the end of the file closes;
// add_spans then cuts the block into plain runs and links and adds it to the last panel. Links are
// recorded there with their source line but not looked up, so a link may name a panel defined
// further down. resolve_links has to run once all panels are read. Number 0 is refused for panels,
// which leaves link 0 free to mark plain text.
std::optional<std::uint16_t> panel_number(std::string_view text) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, so "12x" is no number. The upper limit keeps the
    // cast from wrapping: 65537 would become panel 1.
    if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// A block being collected: its kind, its text so far, and where each of its source lines begins.
struct PendingBlock {
    BlockKind kind;
    std::string text;
    Location where;
    std::vector<std::pair<std::size_t, int>> line_starts;  // offset in text -> source line

    PendingBlock(BlockKind k, std::string first_line, Location at)
        : kind(k), text(std::move(first_line)), where(std::move(at)) {
        line_starts.emplace_back(0, where.line);
    }
    void append(const std::string& line, int line_number) {
        text += ' ';
        // The joining space is already in the text, so the offset is that of the new line's first
        // character: after "abc" the space sits at 3 and the line starts at 4.
        line_starts.emplace_back(text.size(), line_number);
        text += line;
    }
    // The source location of the character at `offset`.
    Location location_of(std::size_t offset) const {
        Location at = where;
        for (auto [start, line] : line_starts)
            if (start <= offset) at.line = line;
        return at;
    }
};

// Splits a block's text into plain runs and links.
void add_spans(SourcePanel& panel, const PendingBlock& pending) {
    Block block{pending.kind, {}};
    const std::string& t = pending.text;
    std::size_t pos = 0;
    auto add_plain = [&](std::string text) {
        // A link at the start of a block, or two links in a row, would otherwise leave an empty
        // plain span.
        if (text.empty()) return;
        if (!block.spans.empty() && block.spans.back().link == 0)
            block.spans.back().text += text;
        else
            block.spans.push_back(Span{std::move(text), 0});
    };
    while (pos < t.size()) {
        std::size_t open = t.find("[[", pos);
        if (open == std::string::npos) {
            add_plain(t.substr(pos));
            break;
        }
        add_plain(t.substr(pos, open - pos));
        Location at = pending.location_of(open);
        // The search runs over the joined text, so a link may continue on the next source line;
        // its errors name the line that holds the [[.
        std::size_t close = t.find("]]", open);
        if (close == std::string::npos) fail(at, "a link [[ is not closed with ]]");
        std::string inner = t.substr(open + 2, close - open - 2);
        std::size_t bar = inner.find('|');
        // Without a bar the whole of inner is the number, so [[12]] and [[12|text]] both give 12.
        auto target = panel_number(inner.substr(0, bar));
        if (!target) fail(at, "a link names no panel number: [[" + inner + "]]");
        std::string text = bar == std::string::npos ? std::string() : inner.substr(bar + 1);
        // An empty text in a span tells resolve_links to put in the target's title, so a written
        // [[12|]] is refused rather than taken for [[12]].
        if (bar != std::string::npos && text.empty()) fail(at, "a link with an empty text");
        block.spans.push_back(Span{text, *target});
        panel.links.push_back(LinkUse{*target, at});
        pos = close + 2;
    }
    panel.panel.blocks.push_back(std::move(block));
}

}  // namespace

std::vector<SourcePanel> read_help_source(const std::filesystem::path& path) {
    std::ifstream in(path);
    Location where{path.string(), 0};
    if (!in) fail(where, "cannot read the help source");
    std::vector<SourcePanel> panels;
    std::optional<PendingBlock> pending;
    auto finish_block = [&] {
        // A block can only be pending after a panel line, since earlier text fails, so
        // panels.back() exists here.
        if (pending) add_spans(panels.back(), *pending);
        pending.reset();
    };
    std::string raw;
    while (std::getline(in, raw)) {
        ++where.line;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Skipped before the blank line test, so a comment inside a paragraph does not end it.
        if (!raw.empty() && raw[0] == '#') continue;
        std::string line = tools::utf8_to_cp850(raw, where);
        if (line.find_first_not_of(" \t") == std::string::npos) {
            finish_block();
            continue;
        }
        if (line.rfind("panel ", 0) == 0) {
            // Must come before the new panel is added, or the pending block would land in that
            // panel.
            finish_block();
            // In "panel 12 Printing" the number starts at 6, the space is found at 8 and the title
            // starts at 9.
            std::size_t space = line.find(' ', 6);
            auto number =
                panel_number(line.substr(6, space == std::string::npos ? std::string::npos : space - 6));
            std::string title = space == std::string::npos ? std::string() : line.substr(space + 1);
            if (!number) fail(where, "a panel needs a number from 1 to 65535");
            if (title.empty()) fail(where, "panel " + std::to_string(*number) + " needs a title");
            panels.push_back(SourcePanel{pm::help::Panel{*number, title, {}, {}}, where, {}});
            continue;
        }
        if (panels.empty()) fail(where, "text before the first panel");
        if (line.rfind("index ", 0) == 0) {
            finish_block();
            panels.back().panel.index_terms.push_back(line.substr(6));
        } else if (line == "|" || line.rfind("| ", 0) == 0) {
            finish_block();
            pending = PendingBlock{BlockKind::Line, line.size() > 2 ? line.substr(2) : std::string(), where};
            // Closed at once, so that following text starts a block of its own instead of being
            // joined to this line.
            finish_block();
        } else if (line.rfind("- ", 0) == 0) {
            finish_block();
            pending = PendingBlock{BlockKind::ListItem, line.substr(2), where};
        } else {
            std::size_t start = line.find_first_not_of(" \t");
            if (pending)
                pending->append(line.substr(start), where.line);
            else
                pending = PendingBlock{BlockKind::Paragraph, line.substr(start), where};
        }
    }
    if (!panels.empty()) finish_block();
    return panels;
}

void resolve_links(std::vector<SourcePanel>& panels) {
    // The pointers into panels hold because nothing here adds or removes a panel; only span texts
    // change.
    std::map<std::uint16_t, const SourcePanel*> by_number;
    for (const SourcePanel& p : panels) {
        auto [it, added] = by_number.emplace(p.panel.number, &p);
        if (!added)
            fail(p.where, "panel " + std::to_string(p.panel.number) + " is defined twice (first at " +
                              it->second->where.file + ":" + std::to_string(it->second->where.line) + ")");
    }
    for (SourcePanel& p : panels) {
        for (const LinkUse& use : p.links)
            if (!by_number.count(use.target))
                fail(use.where, "link to panel " + std::to_string(use.target) + ", which does not exist");
        // add_spans records each link it makes in links too, so after the check above at() finds
        // every target.
        for (Block& b : p.panel.blocks)
            for (Span& s : b.spans)
                if (s.link != 0 && s.text.empty()) s.text = by_number.at(s.link)->panel.title;
    }
}

}  // namespace hlpc
