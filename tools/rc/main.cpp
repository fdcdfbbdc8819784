// The resource compiler: morvex.rc -> the stored resources as one C++ source.
//   rc [-I dir]... script.rc -o resource_blob.cpp [--panels panels.txt] [--icon-png id size file]...
// --panels writes the help panel numbers the help tables name, one per line; --icon-png writes
// an icon as a PNG picture of size x size pixels (16 to 128).
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "pm/formats/resource_types.h"
#include "tools/common/compiler_main.h"
#include "tools/common/output_file.h"
#include "tools/rc/checks.h"
#include "tools/rc/icon_picture.h"
#include "tools/rc/icon_png.h"
#include "tools/rc/parser.h"
#include "tools/rc/resource_blob.h"
#include "tools/rc/stored_forms.h"

namespace {

// Turns a resource script into one C++ source and, on request, a panel list and PNG icons.
// parse_options fills Options from the command line, and main hands compile to run_compiler
// together with whether the line was understood. compile parses and checks the script before
// store_all gives each resource its stored form, and it writes the main output after the optional
// ones.
struct IconPngRequest {
    std::uint64_t id = 0;
    std::uint64_t size = 0;
    std::filesystem::path file;
};

// An empty panels path means that no panel list was asked for.
struct Options {
    std::filesystem::path script, output, panels;
    std::vector<std::filesystem::path> include_dirs;
    std::vector<IconPngRequest> icon_pngs;
};

bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option without its value matches no branch below and ends in the final return false,
        // since a leading '-' also bars it from being the script.
        bool has_value = i + 1 < argc;
        if (arg == "-I" && has_value)
            options.include_dirs.push_back(argv[++i]);
        else if (arg == "-o" && has_value)
            options.output = argv[++i];
        else if (arg == "--panels" && has_value)
            options.panels = argv[++i];
        else if (arg == "--icon-png" && i + 3 < argc) {
            const auto id = tools::option_number(argv[i + 1]), size = tools::option_number(argv[i + 2]);
            // For a 32-pixel icon the limits are 16 and 128, which also keeps the later cast to
            // int and size * size in icon_png within range.
            if (!id || !size || *size < rc::kIconSize / 2 || *size > 4 * rc::kIconSize) return false;
            options.icon_pngs.push_back({*id, *size, argv[i + 3]});
            // Passes over the three values; the loop's own step then moves beyond them.
            i += 3;
        } else if (!arg.empty() && arg[0] != '-' && options.script.empty())
            options.script = arg;
        else
            return false;
    }
    return !options.script.empty() && !options.output.empty();
}

// Resources are grouped by type in the order below and keep the script's order within a type.
std::vector<rc::StoredResource> store_all(const rc::Script& script) {
    std::vector<rc::StoredResource> stored;
    for (const auto& m : script.menus) stored.push_back({pm::RT_MENU, m.id, rc::store_menu(m)});
    for (const auto& a : script.accel_tables)
        stored.push_back({pm::RT_ACCELTABLE, a.id, rc::store_accel_table(a)});
    for (const auto& d : script.dialogs) stored.push_back({pm::RT_DIALOG, d.id, rc::store_dialog(d)});
    for (const auto& h : script.help_tables)
        stored.push_back({pm::RT_HELPTABLE, h.id, rc::store_help_table(h)});
    for (const auto& h : script.help_subtables)
        stored.push_back({pm::RT_HELPSUBTABLE, h.id, rc::store_help_subtable(h)});
    for (const auto& i : script.icons) stored.push_back({pm::RT_POINTER, i.id, rc::store_icon(i)});
    return stored;
}

// The set drops repeats and sorts by number: panels 30, 5 and 30 come out as 5, then 30.
std::string panel_list(const rc::Script& script) {
    std::set<unsigned> panels;
    for (const auto& t : script.help_tables)
        for (const auto& w : t.windows) panels.insert(w.extended_panel);
    for (const auto& t : script.help_subtables)
        for (const auto& row : t.rows) panels.insert(row.panel);
    std::string text;
    for (unsigned p : panels) text += std::to_string(p) + "\n";
    return text;
}

// Parses and checks the script, then writes the stored resources and, when asked, the panel list.
void compile(const Options& options) {
    rc::ParsedScript parsed = rc::parse_script(options.script, options.include_dirs);
    rc::check_script(parsed.script, parsed.defines);
    // Built in full before the first file is written, so an error while storing or packing stops
    // compile with no output written.
    std::string source = rc::blob_source(rc::pack_resources(store_all(parsed.script)));
    if (!options.panels.empty()) tools::write_output_file(options.panels, panel_list(parsed.script));
    for (const IconPngRequest& request : options.icon_pngs) {
        const auto icon = std::find_if(parsed.script.icons.begin(), parsed.script.icons.end(),
                                       [&](const rc::Icon& i) { return i.id == request.id; });
        // The id comes from the command line, so check_script knows nothing of it and it has to be
        // looked up here.
        if (icon == parsed.script.icons.end())
            throw std::runtime_error("no icon " + std::to_string(request.id) + " for --icon-png");
        const rc::IconPicture picture = rc::read_icon_picture(icon->picture, icon->where);
        tools::write_output_file(request.file, rc::icon_png(picture, static_cast<int>(request.size)));
    }
    // A failed --icon-png request throws before this line, so the resource source is not written
    // then, though the panel list and earlier pictures may be.
    tools::write_output_file(options.output, source);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // A refused command line can leave options partly filled, so compile relies on understood
    // being true.
    bool understood = parse_options(argc, argv, options);
    return tools::run_compiler(
        "rc",
        "rc [-I dir]... script.rc -o resource_blob.cpp [--panels panels.txt] [--icon-png id size file]...",
        understood, [&] { compile(options); });
}
