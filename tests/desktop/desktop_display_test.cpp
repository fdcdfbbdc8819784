// The desktop window display on SDL's dummy video driver: cells presented as pixels, and SDL's
// events read as the display's events.
#include "pm/display/desktop/desktop_display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/window.h"
#include "pm/display/desktop/cell_raster.h"
#include "pm/display/desktop/font.h"
#include "pm/display/glyphs.h"
#include "pm/display/key_events.h"
#include "tests/support/display_printers.h"
#include "tests/support/process_state.h"
#include "tests/support/user_input.h"

namespace {

using namespace pm::display;

// A desktop display opened on SDL's dummy video driver, and its window.
class DummyVideoTest : public testing::Test {
protected:
    // Called from SetUp of the derived fixtures, each with its own scale and grid size.
    void open(const pm::desktop::DesktopOptions& options) {
        // Has to be set before the display is opened, because SDL picks its video driver when
        // video is initialised.
        driver_.emplace("SDL_VIDEODRIVER", "dummy");
        std::string error;
        display_ = pm::desktop::open_desktop_display(options, error);
        ASSERT_TRUE(display_) << error;
        // The window is not obtained from the display but looked up by SDL's window id; the first
        // hit among 1 to 63 is taken.
        for (Uint32 id = 1; !window_ && id < 64; ++id) window_ = SDL_GetWindowFromID(id);
        ASSERT_TRUE(window_);
    }
    void TearDown() override {
        // The display goes first, while the variable that chose its driver is still in force.
        display_.reset();
        driver_.reset();
    }
    // A pixel of the window as shown, in the format of the window's surface.
    std::uint32_t surface_pixel(int x, int y) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        // Rows are stepped by pitch, the length in bytes, which may be larger than width times
        // bytes per pixel.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint32_t value = 0;
        // Reads four bytes, so it expects a surface with 32 bits per pixel; memcpy avoids any
        // demand on alignment.
        std::memcpy(&value, row + x * surface->format->BytesPerPixel, sizeof value);
        return value;
    }
    std::optional<test_support::ScopedVariable> driver_;
    std::unique_ptr<Display> display_;
    // Not owned: the window belongs to display_ and is gone after its reset.
    SDL_Window* window_ = nullptr;
};

class DesktopDisplayTest : public DummyVideoTest {
protected:
    // Scale 1 with 20 columns and 5 rows, so window pixels and font pixels are the same here.
    void SetUp() override { open({1, 20, 5}); }
    std::vector<InputEvent> after(SDL_Event event) {
        SDL_PushEvent(&event);
        // The timeout of 0 returns what is there without waiting; the event was pushed just
        // before.
        return display_->wait_input(0);
    }
    // A pixel of the window as shown, as 0xAARRGGBB.
    std::uint32_t presented_pixel(int x, int y) const {
        Uint8 r = 0, g = 0, b = 0;
        // Goes through the surface's own format, so the comparison with rgb_of does not depend on
        // the channel order the driver chose.
        SDL_GetRGB(surface_pixel(x, y), SDL_GetWindowSurface(window_)->format, &r, &g, &b);
        return 0xFF000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
    }
};

class DesktopDisplayScale : public DummyVideoTest {
protected:
    void SetUp() override { open({2, 16, 4}); }
};

TEST_F(DesktopDisplayTest, TheGridHasTheWindowsSizeInCellsAndFlushPresentsItsGlyphs) {
    EXPECT_EQ(display_->grid().cols(), 20);
    EXPECT_EQ(display_->grid().rows(), 5);
    display_->grid().set(3, 2, Cell{'M', Attr{Color::White, Color::Red, 0}});
    display_->flush();
    EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN);
    const pm::desktop::Glyph& glyph = pm::desktop::kFont['M'];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            // The highest bit is the leftmost pixel: x = 0 tests 0x80, x = 3 tests 0x10. The cell
            // at column 3, row 2 starts at pixel (24, 32).
            const bool set = glyph[static_cast<std::size_t>(y)] & (0x80 >> x);
            EXPECT_EQ(presented_pixel(3 * 8 + x, 2 * 16 + y),
                      pm::desktop::rgb_of(set ? Color::White : Color::Red))
                << x << "," << y;
        }
}

// The glyph the font table holds for a character beyond code page 850.
const pm::desktop::Glyph& further_glyph(char32_t ch) {
    const auto& table = pm::desktop::kFurther;
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const pm::desktop::FurtherGlyph& g) { return g.ch == ch; });
    EXPECT_NE(found, table.end()) << static_cast<std::uint32_t>(ch);
    return found->glyph;
}

// "Ł" and "€" in their own glyphs, a wide character as the stand-in in its own colour.
TEST_F(DesktopDisplayTest, CharactersBeyondCodePage850AreDrawnWithTheirOwnGlyphs) {
    const Attr look{Color::Black, Color::LightGray, 0};
    display_->grid().set(1, 1, Cell{U'\u0141', look});
    display_->grid().set(2, 1, Cell{U'\u20AC', look});
    display_->grid().set(3, 1, Cell{U'\u65E5', look});
    display_->flush();
    const Attr stand_in = pm::display::stand_in_look(look);
    const struct {
        int col;
        const pm::desktop::Glyph& glyph;
        Attr attr;
    } cells[] = {{1, further_glyph(U'\u0141'), look},
                 {2, further_glyph(U'\u20AC'), look},
                 {3, further_glyph(pm::display::kStandInGlyph), stand_in}};
    EXPECT_NE(cells[0].glyph, cells[1].glyph);
    for (const auto& c : cells)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool set = c.glyph[static_cast<std::size_t>(y)] & (0x80 >> x);
                ASSERT_EQ(presented_pixel(c.col * 8 + x, 16 + y),
                          pm::desktop::rgb_of(set ? c.attr.fg : c.attr.bg))
                    << c.col << ": " << x << "," << y;
            }
}

TEST_F(DesktopDisplayScale, EachFontPixelIsASquareOfTheScale) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    EXPECT_EQ(width, 16 * 8 * 2);
    EXPECT_EQ(height, 4 * 16 * 2);
    EXPECT_EQ(display_->grid().cols(), 16);
    display_->grid().set(1, 1,
                         pm::display::cp850_cell(0xDB, Attr{Color::Yellow, Color::Blue, 0}));  // a full block
    display_->flush();
    const std::uint32_t yellow = SDL_MapRGB(SDL_GetWindowSurface(window_)->format, 0xFF, 0xFF, 0x55);
    EXPECT_EQ(surface_pixel(16, 32), yellow);  // the cell's first pixel
    EXPECT_EQ(surface_pixel(31, 63), yellow);  // and its last, two by two
    EXPECT_NE(surface_pixel(32, 63), yellow);
}

TEST_F(DesktopDisplayTest, KeysAndTextArriveAsKeyEvents) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F3;
    EXPECT_EQ(after(key), std::vector<InputEvent>{test_support::virtual_key(VK_F3)});
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "\xC3\xA4\xE2\x82\xAC");  // ä€
    EXPECT_EQ(after(text),
              (std::vector<InputEvent>{test_support::character_key(0x84), pm::display::char_key(0x20AC)}));
}

// SDL reads all waiting keys from the desktop before the first reaches us, so its modifier state
// may already hold a Ctrl pressed after the typed key: text counts with the modifiers of its own key.
TEST_F(DesktopDisplayTest, TypedTextKeepsTheModifiersOfItsOwnKey) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        const char* text;
        std::vector<InputEvent> keys;
    };
    const Case cases[] = {
        {SDLK_SPACE, KMOD_NONE, " ", {test_support::character_key(' ')}},
        {SDLK_x, KMOD_LALT, "x", {test_support::character_key('x', KC_ALT)}},
    };
    for (const Case& c : cases) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = c.sym;
        key.key.keysym.mod = c.mod;
        SDL_PushEvent(&key);
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        std::strcpy(text.text.text, c.text);
        SDL_PushEvent(&text);
        SDL_SetModState(c.mod ? KMOD_NONE : KMOD_LCTRL);
        EXPECT_EQ(display_->wait_input(0), c.keys) << c.text;
        SDL_SetModState(KMOD_NONE);
    }
}

TEST_F(DesktopDisplayTest, MouseEventsCarryTheirPixelInTheCell) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // x = 29 splits into column 3 and pixel 5, y = 18 into row 1 and pixel 2.
    press.button.x = 3 * 8 + 5;
    press.button.y = 1 * 16 + 2;
    MouseEvent expected;
    expected.kind = MouseEvent::Kind::Press;
    expected.button = 1;
    expected.col = 3;
    expected.row = 1;
    expected.pixel_x = 5;
    expected.pixel_y = 2;
    EXPECT_EQ(after(press), std::vector<InputEvent>{expected});
}

// The close button asks; SDL's quit comes only when the desktop's session has gone, a hang-up.
TEST_F(DesktopDisplayTest, TheCloseButtonAndTheDesktopsQuitAreTheirOwnEvents) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(after(close), std::vector<InputEvent>{CloseEvent{}});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(after(quit), std::vector<InputEvent>{HangupEvent{}});
}

// A press on the title bar moves the window only while the button is held: a release that never
// came (SDL's dummy desktop holds no button) ends the move at the next event.
TEST_F(DesktopDisplayTest, AMoveWhoseReleaseWasLostEndsAtTheNextEvent) {
    display_->host_window()->set_caption_test([](int, int row) { return row == 0; });
    // The dummy desktop's pointer positions are the window's own: with the window at its corner,
    // the pointer stands where the press is, and stays there.
    SDL_SetWindowPosition(window_, 0, 0);
    SDL_WarpMouseInWindow(window_, 80, 4);
    display_->wait_input(0);  // the pointer's move there
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 80;
    press.button.y = 4;
    EXPECT_TRUE(after(press).empty()) << "the title bar's press is the move's";
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 40;
    motion.motion.y = 40;
    EXPECT_TRUE(after(motion).empty()) << "the move's last event";
    const std::vector<InputEvent> moved = after(motion);
    ASSERT_EQ(moved.size(), 1u) << "still moving";
    EXPECT_EQ(std::get<MouseEvent>(moved[0]).kind, MouseEvent::Kind::Move);
    int now_x = 0, now_y = 0;
    SDL_GetWindowPosition(window_, &now_x, &now_y);
    EXPECT_EQ(std::pair(now_x, now_y), std::pair(x, y));
}

TEST_F(DesktopDisplayTest, AFileDroppedOnTheWindowIsItsOwnEvent) {
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.file = SDL_strdup("/home/jörg/brief.txt");
    EXPECT_EQ(after(drop), std::vector<InputEvent>{DropEvent{"/home/jörg/brief.txt"}});
}

TEST_F(DesktopDisplayTest, AnIdleWindowWaitsWithoutEvents) {
    // Nothing is pushed, so the wait runs out after 20 ms and the result is an empty list, not an
    // event of its own.
    EXPECT_TRUE(display_->wait_input(20).empty());
}

}  // namespace
