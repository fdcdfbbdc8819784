// The desktop window display on SDL.
#include "pm/display/desktop/desktop_display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/key_codes.h"
#include "pm/display/clipboard_text.h"
#include "pm/display/desktop/cell_raster.h"
#include "pm/display/desktop/ending_signals.h"
#include "pm/display/desktop/font.h"
#include "pm/display/desktop/sdl_keys.h"
#include "pm/display/desktop/window_drag.h"
#include "pm/display/desktop/window_scale.h"
#include "pm/display/desktop/x11_window.h"
#include "pm/display/desktop_session.h"
#include "pm/display/glyphs.h"
#include "pm/formats/cp850.h"
#include "pm/formats/stand_in.h"

namespace pm::desktop {
namespace {

using namespace pm::display;

// The launcher entry's name without ".desktop", the windows' class.
constexpr const char* kDesktopEntryName = "morvex";

std::uint16_t mouse_modifiers(Uint16 mod) {
    std::uint16_t flags = 0;
    if (mod & KMOD_SHIFT) flags |= KC_SHIFT;
    if (mod & KMOD_CTRL) flags |= KC_CTRL;
    if (mod & KMOD_ALT) flags |= KC_ALT;
    return flags;
}

int button_number(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 3;
        default:
            // Other buttons have no number; translate drops their events on this 0.
            return 0;
    }
}

// A move carries one button, so with several held left wins over right and right over middle.
int held_button(Uint32 state) {
    if (state & SDL_BUTTON_LMASK) return 1;
    if (state & SDL_BUTTON_RMASK) return 2;
    if (state & SDL_BUTTON_MMASK) return 3;
    return 0;
}

SDL_SystemCursor system_cursor(PointerShape shape) {
    switch (shape) {
        case PointerShape::Text:
            return SDL_SYSTEM_CURSOR_IBEAM;
        case PointerShape::Wait:
            return SDL_SYSTEM_CURSOR_WAIT;
        case PointerShape::Size:
            return SDL_SYSTEM_CURSOR_SIZENWSE;
        case PointerShape::Move:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case PointerShape::Arrow:
            break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

// Pixels at the window's edges that size it, in window coordinates.
constexpr int kSizingEdge = 4;

// The whole cells that fit in the window at the scale, at least one each way.
std::pair<int, int> cells_in(SDL_Window* window, int scale) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // At scale 2 a cell is 16 pixels wide, so a window of 1290 holds 80 columns and leaves 10
    // pixels over. The minimum of 1 keeps the raster from being empty, which the clamps in
    // drawn_pixel rely on.
    return {std::max(1, width / (kGlyphWidth * scale)), std::max(1, height / (kGlyphHeight * scale))};
}

class DesktopDisplay final : public Display, public HostWindow {
public:
    DesktopDisplay(SDL_Window* window, int scale, int cols, int rows);
    ~DesktopDisplay() override;

    CellGrid& grid() override { return grid_; }
    void flush() override;
    void set_cursor(const CursorState& cursor) override { cursor_ = cursor; }
    void set_title(std::string_view text) override;
    void set_pointer(PointerShape shape, bool shown) override;
    void set_clipboard(std::string_view text) override;
    std::optional<std::string> get_clipboard() override;
    void set_primary(std::string_view text) override;
    std::optional<std::string> get_primary() override;
    bool mouse_present() const override { return true; }
    std::vector<InputEvent> wait_input(std::optional<std::uint64_t> timeout_ms) override;
    std::uint64_t now_ms() override { return SDL_GetTicks64(); }
    void set_icon(std::span<const std::optional<Color>> pixels) override;
    HostWindow* host_window() override { return this; }

    void set_caption_test(std::function<bool(int col, int row)> is_caption) override {
        is_caption_ = std::move(is_caption);
    }
    bool minimize() override;
    void toggle_maximized() override;

private:
    static SDL_HitTestResult hit_test(SDL_Window* window, const SDL_Point* point, void* self);
    SDL_HitTestResult hit(const SDL_Point& point);
    bool take_drag_event(const SDL_Event& event);
    bool maximized() const;
    void place_below_others();
    void size_limits();
    void rescale(int step, std::vector<InputEvent>& out);
    std::pair<int, int> drawn_pixel(int x, int y);
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    void take_endings(std::vector<InputEvent>& out);
    void add_mouse(MouseEvent::Kind kind, int button, int x, int y, std::vector<InputEvent>& out);
    void fit_to_window(std::vector<InputEvent>& out);
    void wrap_raster();
    void present();

    SDL_Window* window_;
    SDL_Surface* raster_surface_ = nullptr;  // the raster's pixels, for blits into the window
    int scale_;
    CellGrid grid_;
    CellRaster raster_;
    CursorState cursor_{};
    std::optional<CursorState> drawn_cursor_;  // where the raster shows the cursor
    std::vector<SDL_Rect> rects_;  // the raster's rectangles a flush presents, kept to reuse their memory
    std::array<SDL_Cursor*, 5> cursors_{};
    bool shown_ = false;
    bool shown_in_full_ = false;        // the window shows the whole raster at its size
    std::pair<int, int> requested_;     // the size in cells last told to the window system
    bool lost_ = false;                 // the window or the desktop's connection has gone
    std::optional<SDL_Rect> restored_;  // the place before the program itself maximised the window
    WindowDrag drag_;
    bool desktop_drags_ = false;  // the desktop moves and sizes the window (Wayland)
    EndingSignals signals_;
    int held_buttons_ = 0;
    // The modifiers as of the last key event read: SDL's own state has already seen the keys
    // still waiting in the queue (a Ctrl pressed just after a typed blank).
    Uint16 key_modifiers_ = 0;
    std::function<bool(int col, int row)> is_caption_;
};

DesktopDisplay::DesktopDisplay(SDL_Window* window, int scale, int cols, int rows)
    : window_(window), scale_(scale), grid_(cols, rows), raster_(cols, rows), requested_(cols, rows) {
    wrap_raster();
    watch_x11_window(window_);
    // A Wayland window cannot place itself: there the compositor moves and sizes it, and keeps
    // the pointer for it until the button is up.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string_view(driver) == "wayland") {
        SDL_SetWindowHitTest(window_, hit_test, this);
        desktop_drags_ = true;
    }
    place_below_others();
    size_limits();
    SDL_StartTextInput();
}

SDL_HitTestResult DesktopDisplay::hit_test(SDL_Window*, const SDL_Point* point, void* self) {
    return static_cast<DesktopDisplay*>(self)->hit(*point);
}

// The window's edges size it (while it is not maximised); the frame's title bar moves it.
SDL_HitTestResult DesktopDisplay::hit(const SDL_Point& point) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (!maximized()) {
        const bool left = point.x < kSizingEdge, right = point.x >= width - kSizingEdge;
        const bool top = point.y < kSizingEdge, bottom = point.y >= height - kSizingEdge;
        if (top && left) return SDL_HITTEST_RESIZE_TOPLEFT;
        if (top && right) return SDL_HITTEST_RESIZE_TOPRIGHT;
        if (bottom && left) return SDL_HITTEST_RESIZE_BOTTOMLEFT;
        if (bottom && right) return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
        if (top) return SDL_HITTEST_RESIZE_TOP;
        if (bottom) return SDL_HITTEST_RESIZE_BOTTOM;
        if (left) return SDL_HITTEST_RESIZE_LEFT;
        if (right) return SDL_HITTEST_RESIZE_RIGHT;
    }
    const auto [px, py] = drawn_pixel(point.x, point.y);
    if (is_caption_ && is_caption_(px / kGlyphWidth, py / kGlyphHeight)) return SDL_HITTEST_DRAGGABLE;
    return SDL_HITTEST_NORMAL;
}

// Window coordinates as a pixel of the raster.
std::pair<int, int> DesktopDisplay::drawn_pixel(int x, int y) {
    // Clamping is needed because a captured pointer can lie outside the window and because the
    // strip beyond the last whole cell has no raster pixels. At scale 2 and a raster 640 wide, x =
    // 1285 gives 642 and so 639.
    return {std::clamp(x / scale_, 0, raster_.width() - 1), std::clamp(y / scale_, 0, raster_.height() - 1)};
}

DesktopDisplay::~DesktopDisplay() {
    // A lost window or connection is left as it is: SDL would wait for the gone server's answers.
    if (lost_) return;
    for (SDL_Cursor* cursor : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
    if (raster_surface_) SDL_FreeSurface(raster_surface_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopDisplay::wrap_raster() {
    if (raster_surface_) SDL_FreeSurface(raster_surface_);
    // The surface uses the raster's buffer without copying it, so after raster_.resize the old one
    // has the wrong size and perhaps a dangling pointer. The const_cast serves SDL's signature;
    // the surface is used only as the source of blits. A row is width times 4 bytes, with no
    // padding.
    raster_surface_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(raster_.pixels()),
                                                         raster_.width(), raster_.height(), 32,
                                                         raster_.width() * 4, SDL_PIXELFORMAT_ARGB8888);
}

void DesktopDisplay::flush() {
    if (grid_.cols() * kGlyphWidth != raster_.width() || grid_.rows() * kGlyphHeight != raster_.height()) {
        raster_.resize(grid_.cols(), grid_.rows());
        drawn_cursor_.reset();
        wrap_raster();
        shown_in_full_ = false;
    }
    const bool cursor_moved = drawn_cursor_ != cursor_;
    if (!grid_.any_changed() && !cursor_moved && shown_in_full_) return;
    rects_.clear();
    const auto draw = [&](int col, int row) {
        const bool at_cursor = cursor_.visible && cursor_.col == col && cursor_.row == row;
        raster_.draw_cell(col, row, grid_.at(col, row), at_cursor ? &cursor_ : nullptr);
    };
    for (int row = 0; row < grid_.rows(); ++row) {
        const auto range = grid_.changed(row);
        if (!range) continue;
        for (int col = range->first; col <= range->second; ++col) draw(col, row);
        rects_.push_back({range->first * kGlyphWidth, row * kGlyphHeight,
                          (range->second - range->first + 1) * kGlyphWidth, kGlyphHeight});
    }
    // The cursor's old and new cells, when it moved without their contents changing.
    if (cursor_moved) {
        for (const CursorState* at : {drawn_cursor_ ? &*drawn_cursor_ : nullptr, &cursor_}) {
            if (!at || at->col >= grid_.cols() || at->row >= grid_.rows()) continue;
            draw(at->col, at->row);
            rects_.push_back({at->col * kGlyphWidth, at->row * kGlyphHeight, kGlyphWidth, kGlyphHeight});
        }
        drawn_cursor_ = cursor_;
    }
    grid_.clear_changes();
    if (!shown_in_full_) {
        rects_.assign(1, SDL_Rect{0, 0, raster_.width(), raster_.height()});
        shown_in_full_ = true;
    }
    present();
}

// Copies the raster's rectangles in rects_, scaled, into the window and shows just them; each
// rectangle becomes the window's part it was copied to.
void DesktopDisplay::present() {
    if (lost_) return;
    SDL_Surface* window_surface = SDL_GetWindowSurface(window_);
    if (!window_surface) return;
    for (SDL_Rect& rect : rects_) {
        const SDL_Rect from = rect;
        rect = {from.x * scale_, from.y * scale_, from.w * scale_, from.h * scale_};
        SDL_BlitScaled(raster_surface_, &from, window_surface, &rect);
    }
    SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    if (!shown_) {
        SDL_ShowWindow(window_);
        shown_ = true;
    }
}

void DesktopDisplay::set_title(std::string_view text) {
    SDL_SetWindowTitle(window_, program_text_to_utf8_drawn(text).c_str());
}

void DesktopDisplay::set_pointer(PointerShape shape, bool shown) {
    // A reference to the slot, so a cursor created below stays cached for the next call.
    SDL_Cursor*& cursor = cursors_[static_cast<std::size_t>(shape)];
    if (!cursor) cursor = SDL_CreateSystemCursor(system_cursor(shape));
    // If SDL could not create the shape, the pointer keeps its previous one and the next call
    // tries again.
    if (cursor) SDL_SetCursor(cursor);
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void DesktopDisplay::set_clipboard(std::string_view text) {
    if (lost_) return;
    const std::string utf8 = utf8_of_program_text(text);
    SDL_SetClipboardText(utf8.c_str());
    SDL_SetPrimarySelectionText(utf8.c_str());
}

// A selection's text from SDL, which it hands over to be freed, in the program's form.
std::optional<std::string> taken_selection_text(char* utf8) {
    if (!utf8) return std::nullopt;
    std::string text = clipboard_text_to_program_text(utf8);
    SDL_free(utf8);
    return text;
}

std::optional<std::string> DesktopDisplay::get_clipboard() {
    if (lost_ || !SDL_HasClipboardText()) return std::nullopt;
    return taken_selection_text(SDL_GetClipboardText());
}

void DesktopDisplay::set_primary(std::string_view text) {
    if (!lost_) SDL_SetPrimarySelectionText(utf8_of_program_text(text).c_str());
}

std::optional<std::string> DesktopDisplay::get_primary() {
    if (lost_ || !SDL_HasPrimarySelectionText()) return std::nullopt;
    return taken_selection_text(SDL_GetPrimarySelectionText());
}

void DesktopDisplay::set_icon(std::span<const std::optional<Color>> pixels) {
    constexpr int kSize = 32;
    // Any count other than 1024 pixels leaves the icon as it was.
    if (pixels.size() != static_cast<std::size_t>(kSize * kSize)) return;
    std::array<std::uint32_t, kSize * kSize> argb{};
    // An empty pixel becomes 0, whose alpha is 0 and so transparent; palette colours carry alpha
    // 0xFF.
    for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = pixels[i] ? rgb_of(*pixels[i]) : 0;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), kSize, kSize, 32, kSize * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    // SDL makes its own copy of the icon, so the surface and the local array behind it may go
    // afterwards.
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void DesktopDisplay::add_mouse(MouseEvent::Kind kind, int button, int x, int y,
                               std::vector<InputEvent>& out) {
    const auto [px, py] = drawn_pixel(x, y);
    MouseEvent mouse;
    mouse.kind = kind;
    mouse.button = button;
    mouse.col = px / kGlyphWidth;
    mouse.row = py / kGlyphHeight;
    mouse.pixel_x = px % kGlyphWidth;
    mouse.pixel_y = py % kGlyphHeight;
    mouse.modifiers = mouse_modifiers(key_modifiers_);
    // Moves between two other events are one: only where the pointer is now counts.
    if (kind == MouseEvent::Kind::Move && !out.empty())
        if (auto* last = std::get_if<MouseEvent>(&out.back()); last && last->kind == MouseEvent::Kind::Move) {
            *last = mouse;
            return;
        }
    out.emplace_back(mouse);
}

void DesktopDisplay::fit_to_window(std::vector<InputEvent>& out) {
    const auto [cols, rows] = cells_in(window_, scale_);
    // What lies beyond the last whole cell stays black.
    if (SDL_Surface* window_surface = SDL_GetWindowSurface(window_))
        SDL_FillRect(window_surface, nullptr, SDL_MapRGB(window_surface->format, 0, 0, 0));
    // The grid takes the new size when the window system reads the event; until then the
    // pointer's events still count in the cells it has.
    if (std::pair(cols, rows) != requested_) {
        requested_ = {cols, rows};
        out.emplace_back(ResizeEvent{cols, rows});
    } else if (cols * kGlyphWidth == raster_.width() && rows * kGlyphHeight == raster_.height()) {
        rects_.assign(1, SDL_Rect{0, 0, raster_.width(), raster_.height()});
        present();
    }
}

bool DesktopDisplay::maximized() const {
    return restored_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED);
}

// Without a window manager the desktop places every window on the same spot: each further window
// of the program opens one title row lower and one cell further right.
void DesktopDisplay::place_below_others() {
    if (window_manager_runs(window_)) return;
    const int others = x11_shown_windows_of_class(window_, kDesktopEntryName);
    if (others == 0) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_SetWindowPosition(window_, x + others * kGlyphWidth * scale_, y + others * kGlyphHeight * scale_);
}

// Without a window manager the program minimises and maximises the window itself: it cannot
// turn it into an icon, and maximised it fills the usable screen.
bool DesktopDisplay::minimize() {
    if (!window_manager_runs(window_)) return false;
    SDL_MinimizeWindow(window_);
    return true;
}

void DesktopDisplay::toggle_maximized() {
    if (restored_) {
        SDL_SetWindowPosition(window_, restored_->x, restored_->y);
        SDL_SetWindowSize(window_, restored_->w, restored_->h);
        restored_.reset();
    } else if (window_manager_runs(window_)) {
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)
            SDL_RestoreWindow(window_);
        else
            SDL_MaximizeWindow(window_);
    } else if (SDL_Rect usable{};
               SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) == 0) {
        SDL_Rect place{};
        SDL_GetWindowPosition(window_, &place.x, &place.y);
        SDL_GetWindowSize(window_, &place.w, &place.h);
        restored_ = place;
        SDL_SetWindowPosition(window_, usable.x, usable.y);
        SDL_SetWindowSize(window_, usable.w, usable.h);
    }
}

// The window's smallest size and its sizing steps at the scale, told to the desktop.
void DesktopDisplay::size_limits() {
    SDL_SetWindowMinimumSize(window_, kMinWindowCols * kGlyphWidth * scale_,
                             kMinWindowRows * kGlyphHeight * scale_);
    size_x11_window_in_cells(window_, kGlyphWidth * scale_, kGlyphHeight * scale_);
}

// Ctrl with the wheel: the same cells one scale larger or smaller, as far as they fit the screen.
void DesktopDisplay::rescale(int step, std::vector<InputEvent>& out) {
    const int scale = std::clamp(scale_ + step, 1, kMaxScale);
    if (scale == scale_ || (step > 0 && fitting_scale(scale, grid_.cols(), grid_.rows()) < scale)) return;
    scale_ = scale;
    size_limits();
    if (!maximized())
        SDL_SetWindowSize(window_, grid_.cols() * kGlyphWidth * scale_, grid_.rows() * kGlyphHeight * scale_);
    fit_to_window(out);
}

// While the window is moved or sized the pointer's events are the drag's; every event first
// finds out whether the button is still held.
bool DesktopDisplay::take_drag_event(const SDL_Event& event) {
    if (!drag_.active()) return false;
    drag_.follow();
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_MOUSEBUTTONUP;
}

void DesktopDisplay::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    if (take_drag_event(event)) return;
    switch (event.type) {
        case SDL_QUIT:  // the desktop's session has ended (SDL's signal handlers are off)
            out.emplace_back(HangupEvent{});
            return;
        case SDL_DROPFILE:
            if (event.drop.file) {
                out.emplace_back(DropEvent{event.drop.file});
                SDL_free(event.drop.file);
            }
            return;
        case SDL_SYSWMEVENT:
            x11_window_lost(event);
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out.emplace_back(CloseEvent{});
                    return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    fit_to_window(out);
                    return;
                case SDL_WINDOWEVENT_EXPOSED:
                    if (shown_) SDL_UpdateWindowSurface(window_);
                    return;
                default:
                    return;
            }
        case SDL_KEYUP:
            key_modifiers_ = event.key.keysym.mod;
            return;
        case SDL_KEYDOWN:
            key_modifiers_ = event.key.keysym.mod;
            if (auto key = key_of(event.key.keysym)) {
                if (event.key.repeat) key->flags |= KC_PREVDOWN;
                out.emplace_back(*key);
            }
            return;
        case SDL_TEXTINPUT:
            if (text_taken_by_keys(key_modifiers_)) return;
            for (InputEvent& key : keys_of_text(event.text.text)) out.push_back(std::move(key));
            return;
        case SDL_MOUSEMOTION:
            add_mouse(MouseEvent::Kind::Move, held_button(event.motion.state), event.motion.x, event.motion.y,
                      out);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = button_number(event.button.button);
            if (!button) return;
            const bool press = event.type == SDL_MOUSEBUTTONDOWN;
            if (press && button == 1 && !desktop_drags_) {
                const SDL_Point press{event.button.x, event.button.y};
                const SDL_HitTestResult part = hit(press);
                if (part != SDL_HITTEST_NORMAL) {
                    drag_.begin(window_, part, press, kGlyphWidth * scale_, kGlyphHeight * scale_);
                    return;
                }
            }
            held_buttons_ += press ? 1 : -1;
            held_buttons_ = std::max(held_buttons_, 0);
            // While a button is held the window keeps the mouse, also outside it.
            SDL_CaptureMouse(held_buttons_ > 0 ? SDL_TRUE : SDL_FALSE);
            add_mouse(press ? MouseEvent::Kind::Press : MouseEvent::Kind::Release, button, event.button.x,
                      event.button.y, out);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.y == 0) return;
            if (key_modifiers_ & KMOD_CTRL) {
                rescale(event.wheel.y > 0 ? 1 : -1, out);
                return;
            }
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            add_mouse(event.wheel.y > 0 ? MouseEvent::Kind::WheelUp : MouseEvent::Kind::WheelDown, 0, x, y,
                      out);
            return;
        }
        default:
            return;
    }
}

// The ending signals, and the loss of the window or its connection, which ends the program as
// a hang-up of the terminal does.
void DesktopDisplay::take_endings(std::vector<InputEvent>& out) {
    const EndingSignals::Pending pending = signals_.take();
    // What the user did before the signal counts first: the keys the desktop already sent.
    if ((pending.shutdown || pending.hangup) && !lost_)
        for (SDL_Event event; SDL_PollEvent(&event);) translate(event, out);
    if (pending.shutdown) out.emplace_back(ShutdownEvent{});
    if (pending.hangup) out.emplace_back(HangupEvent{});
    if (!lost_ && x11_window_lost()) {
        lost_ = true;
        out.emplace_back(HangupEvent{});
    }
}

std::vector<InputEvent> DesktopDisplay::wait_input(std::optional<std::uint64_t> timeout_ms) {
    std::vector<InputEvent> events;
    const std::uint64_t start = SDL_GetTicks64();
    for (;;) {
        take_endings(events);
        if (!events.empty()) return events;
        if (lost_) {  // nothing more comes from the desktop
            SDL_Delay(static_cast<Uint32>(std::min<std::uint64_t>(timeout_ms.value_or(1000), 1000)));
            take_endings(events);
            return events;
        }
        SDL_Event event;
        int got = 0;
        if (timeout_ms) {
            const std::uint64_t now = SDL_GetTicks64();
            const std::uint64_t left = start + *timeout_ms > now ? start + *timeout_ms - now : 0;
            got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::uint64_t>(left, 60000)));
        } else {
            got = SDL_WaitEvent(&event);
        }
        if (got) {
            translate(event, events);
            while (SDL_PollEvent(&event)) translate(event, events);
        }
        take_endings(events);
        if (!events.empty()) return events;
        if (timeout_ms && SDL_GetTicks64() >= start + *timeout_ms) return events;
    }
}

// SDL's video drivers for the desktops the environment names, in the order to try them.
std::string named_desktop_drivers() {
    // Both variables set give "wayland,x11", which SDL tries from left to right; neither gives an
    // empty string, which the caller reports as an error.
    const DesktopSession session = named_desktop_session();
    std::string drivers = session.wayland ? "wayland" : "";
    if (session.x11) drivers += drivers.empty() ? "x11" : ",x11";
    return drivers;
}

}  // namespace

std::unique_ptr<Display> open_desktop_display(const DesktopOptions& options, std::string& error) {
    // The window's close button is the program's to answer (the exit question), not a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The ending signals are the display's own, as in the terminal (EndingSignals).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Cells are blitted into a plain surface: no OpenGL context with its memory and threads for
    // them, unless the user's SDL_FRAMEBUFFER_ACCELERATION asks for one.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The desktop links the window to its launcher entry (morvex.desktop: name, icon, the dock)
    // by the window's class on X11 and its application id on Wayland; a name the user set wins.
    ::setenv("SDL_VIDEO_X11_WMCLASS", kDesktopEntryName, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopEntryName, 0);
    // Only a desktop the environment names, never SDL's fallbacks that show nothing; a driver
    // named in SDL_VIDEODRIVER (the tests' dummy) still wins.
    if (!std::getenv("SDL_VIDEODRIVER")) {
        const std::string drivers = named_desktop_drivers();
        if (drivers.empty()) {
            error = "weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt";
            return nullptr;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    const int scale =
        fitting_scale(options.scale > 0 ? std::clamp(options.scale, 1, kMaxScale) : scale_for_screen(),
                      options.cols, options.rows);
    SDL_Window* window =
        SDL_CreateWindow("MORVEX", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         options.cols * kGlyphWidth * scale, options.rows * kGlyphHeight * scale,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const auto [cols, rows] = cells_in(window, scale);
    return std::make_unique<DesktopDisplay>(window, scale, cols, rows);
}

}  // namespace pm::desktop
