// The screen writer's shortened output shows exactly what its plain output shows: the editor's
// screens (start, menus, dialogs, the help window, scrolling, resizing) replayed through a
// terminal emulator for each terminal type, the shortened never longer than the plain.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/key_codes.h"
#include "pm/display/terminal/screen_writer.h"
#include "pm/display/terminal/terminal_sequences.h"
#include "tests/display/terminal_types.h"
#include "tests/support/emulated_terminal.h"
#include "tests/support/scripted_user.h"
#include "tests/support/temp_files.h"

namespace {

using namespace pm::display;
using pm::terminal::ScreenWriter;
using pm::terminal::TerminalProfile;
using test_support::EmulatedTerminal;
using test_support::ScriptedUser;

// Holds the grid by value, so a shot keeps the screen as it was while the user goes on and after
// the editor has ended.
struct Shot {
    std::string what;
    CellGrid grid;
    CursorState cursor;
};

// The profile with every shortening taken away: cursor addressing, forward moves, attribute
// changes and UTF-8 only, full blocks as themselves.
TerminalProfile plain(TerminalProfile profile) {
    // The parameter is a copy, so switching members off here leaves the caller's profile whole for
    // the shortened replay.
    profile.repeat = profile.erase_chars = profile.erase_with_background = profile.blocks_as_blanks = false;
    profile.acs_in_utf8 = false;
    profile.column_address = profile.row_address = false;
    profile.cursor_back = profile.cursor_up = profile.cursor_down = false;
    profile.scroll_region = false;
    for (std::string* s : {&profile.insert_line, &profile.delete_line, &profile.erase_line, &profile.clear,
                           &profile.home, &profile.carriage_return, &profile.line_down, &profile.backspace})
        s->clear();
    return profile;
}

// A writer on a grid of its own, its output fed to an emulated terminal.
class Replay {
public:
    // The emulator starts at the same size as grid_. show() resizes it only when a shot differs
    // from grid_, so unequal starting sizes would go unnoticed.
    explicit Replay(const TerminalProfile& profile) : writer_(profile), terminal_(80, 25) {
        // Fed before the first render and left out of bytes, which counts only what render()
        // writes.
        terminal_.feed(pm::terminal::enter_sequence(profile));
    }
    void show(const Shot& shot) {
        // Grid and emulator change size together, and invalidate() makes the next render repaint
        // everything instead of building on what was shown at the old size.
        if (shot.grid.cols() != grid_.cols() || shot.grid.rows() != grid_.rows()) {
            grid_.resize(shot.grid.cols(), shot.grid.rows());
            terminal_.resize(shot.grid.cols(), shot.grid.rows());
            writer_.invalidate();
        }
        // The cells go into a grid that lives across shots, so the writer works on the step from
        // one screen to the next.
        for (int row = 0; row < grid_.rows(); ++row)
            for (int col = 0; col < grid_.cols(); ++col) grid_.set(col, row, shot.grid.at(col, row));
        std::string out;
        writer_.render(grid_, shot.cursor, out);
        // Must come after render(), which needs the changes; left uncleared, they would still be
        // marked at the next shot.
        grid_.clear_changes();
        terminal_.feed(out);
        bytes += out.size();
    }
    const EmulatedTerminal& terminal() const { return terminal_; }
    std::size_t bytes = 0;

private:
    CellGrid grid_{80, 25};
    ScreenWriter writer_;
    EmulatedTerminal terminal_;
};

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "Zeile " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 50), '.') +
                " \x84\x94\x81 Stra\xe1"
                "e\r\n";
    return text;
}

// The editor's screens along a user's way through it.
std::vector<Shot> editor_screens() {
    test_support::TempDir dir;
    const auto file = dir.write("text.txt", numbered_lines(120));
    ScriptedUser user;
    std::vector<Shot> shots;
    // The check runs only once run() plays the script, so the label is captured by value; shots
    // and user are still alive then.
    const auto shoot = [&](std::string what) {
        user.check([&shots, &user, what](test_support::Screen&) {
            shots.push_back({what, user.terminal().screen(), user.terminal().cursor()});
        });
    };
    shoot("start");
    user.alt('d');
    shoot("file menu");
    user.press(VK_RIGHT);
    shoot("next menu");
    user.press(VK_ESC);
    user.press(VK_ESC);
    user.ctrl('f');
    shoot("find dialog");
    user.press(VK_ESC);
    user.press(VK_F1);
    shoot("help window");
    user.press(VK_ESC);
    // The first 20 presses are not shot; i = 20 to 25 give six screens one key apart, so scrolling
    // by single rows falls between neighbouring shots.
    for (int i = 0; i < 26; ++i) {
        user.press(VK_DOWN);
        if (i >= 20) shoot("down " + std::to_string(i));
    }
    user.press(VK_UP, KC_CTRL);
    for (int i = 0; i < 24; ++i) user.press(VK_UP);
    shoot("scrolled back");
    user.press(VK_PAGEDOWN);
    shoot("page down");
    user.press(VK_PAGEUP);
    shoot("page up");
    user.type("xyz");
    shoot("typed");
    // The two resizes take Replay::show() through its resizing branch, once growing and once
    // shrinking.
    user.resize(100, 30);
    shoot("wider");
    user.resize(60, 18);
    shoot("smaller");
    user.press(VK_F3);
    // The typed "xyz" changed the text, so leaving asks about saving, and the script has to answer
    // for the editor to end.
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    user.run({"morvex", file.string()});
    return shots;
}

TEST(ScreenWriterReplay, ShortenedOutputShowsWhatThePlainOutputShows) {
    const std::vector<Shot> shots = editor_screens();
    // The script takes 17 shots. Without this floor, a script that broke off early would leave the
    // loops below little to compare and still pass.
    ASSERT_GE(shots.size(), 15u);
    // xterm itself repeats characters of several bytes too.
    TerminalProfile xterm = display_tests::profile_of("xterm-256color");
    pm::terminal::apply_environment(xterm, "xterm-256color", {.xterm_version = true});
    const std::pair<const char*, TerminalProfile> terminals[] = {
        {"xterm-256color", display_tests::profile_of("xterm-256color")},
        {"xterm itself", xterm},
        {"linux", display_tests::profile_of("linux")},
        {"vt100", display_tests::profile_of("vt100")},
        {"tmux-256color", display_tests::profile_of("tmux-256color")},
        {"ansi", display_tests::profile_of("ansi")},
    };
    for (const auto& [term, profile] : terminals) {
        // Both replays live through all shots of a terminal, so a wrong assumption about what is
        // on screen can also show up in a later shot.
        Replay shortened(profile);
        Replay plain_replay(plain(profile));
        for (const Shot& shot : shots) {
            shortened.show(shot);
            plain_replay.show(shot);
            int differing = 0;
            for (int row = 0; row < shot.grid.rows(); ++row)
                for (int col = 0; col < shot.grid.cols(); ++col)
                    if (shortened.terminal().look(col, row) != plain_replay.terminal().look(col, row) &&
                        differing++ < 3)
                        ADD_FAILURE() << term << ", " << shot.what << ": cell " << col << "," << row
                                      << " shows " << shortened.terminal().look(col, row) << " instead of "
                                      << plain_replay.terminal().look(col, row);
            // A hidden cursor may rest wherever drawing left it, and that place can differ between
            // the two outputs.
            if (shot.cursor.visible) {
                EXPECT_EQ(shortened.terminal().cursor(), plain_replay.terminal().cursor())
                    << term << ", " << shot.what;
            }
            if (differing > 0) {
                // Prints both screens once and ends the whole test, remaining terminals included,
                // since later shots would build on a screen already wrong.
                ADD_FAILURE() << shortened.terminal().dump() << "\nplain:\n"
                              << plain_replay.terminal().dump();
                return;
            }
        }
        // Compares the totals over all shots, and strictly: equal lengths fail too.
        EXPECT_LT(shortened.bytes, plain_replay.bytes) << term;
    }
}

}  // namespace
