// The stand-in program loop for tests of the scripted user.
#include "tests/display_memory/fake_program.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/window.h"
#include "pm/display/display.h"
#include "pm/display/glyphs.h"

namespace fake_program {

namespace {

using namespace pm::display;

constexpr std::uint64_t kTick = 200;
constexpr int kBoxRow = 8;
constexpr int kButtonRow = 12;
constexpr int kButtonCol = 25;
// The mouse handler counts on these offsets: "Ja" covers 0 to 1, "Nein" 5 to 8 and "Abbruch" 12 to
// 18. Changing a label or the blanks between them means changing the ranges there too.
constexpr std::string_view kButtons = "Ja   Nein   Abbruch";

// Each round of the loop draws the whole screen from the members, waits for input, counts the
// ticks that came due and hands the events to the handle overload for their type. The handlers
// only change members; the next round makes the change visible.
class Program {
public:
    Program(std::unique_ptr<Display> display, std::string_view name, bool stubborn)
        : display_(std::move(display)), stubborn_(stubborn) {
        display_->set_title(name.empty() ? std::string("FAKE") : "FAKE -- " + std::string(name));
    }

    int run() {
        std::uint64_t next_tick = kTick;
        while (!result_) {
            draw();
            display_->wait_input(0);  // a poll, as a loop that looks before it blocks
            const std::uint64_t now = display_->now_ms();
            // The comparison keeps the unsigned subtraction from wrapping. With next_tick 200 and
            // now 150 the wait is 50 ms; with now 230 it is 0.
            const auto events = display_->wait_input(next_tick > now ? next_tick - now : 0);
            // One wait may pass several ticks. If the clock jumps from 0 to 650, this counts those
            // at 200, 400 and 600 and leaves next_tick at 800.
            while (display_->now_ms() >= next_tick) {
                ++ticks_;
                next_tick += kTick;
            }
            // The rest of a batch is still handled after an event has set result_, since only the
            // outer loop looks at it.
            for (const InputEvent& event : events) std::visit([this](const auto& e) { handle(e); }, event);
        }
        return *result_;
    }

private:
    void text(int col, int row, std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i)
            display_->grid().set(col + static_cast<int>(i), row,
                                 pm::display::cp850_cell(static_cast<std::uint8_t>(s[i])));
    }

    void draw() {
        CellGrid& grid = display_->grid();
        // Blanking every cell first removes deleted characters and a closed box, which the texts
        // below would not overwrite.
        for (int row = 0; row < grid.rows(); ++row)
            for (int col = 0; col < grid.cols(); ++col) grid.set(col, row, Cell{});
        text(0, 1, "Text: " + typed_);
        text(0, 2, "Ticks: " + std::to_string(ticks_));
        if (size_) text(0, 3, *size_);
        if (box_) {
            text(20, kBoxRow, "Editor beenden");
            text(22, kBoxRow + 2, "Datei vor dem Verlassen sichern?");
            text(kButtonCol, kButtonRow, kButtons);
        }
        display_->flush();
    }

    // All endings go through here. A stubborn program leaves result_ empty, so run() keeps
    // looping.
    void end(int code) {
        if (!stubborn_) result_ = code;
    }

    void answer(int mbid) {
        if (mbid == MBID_CANCEL)
            box_ = false;
        else
            end(mbid);
    }

    void handle(const KeyEvent& key) {
        // While the box is open it takes every key, so the letters j and n do not end up in the
        // typed text.
        if (box_) {
            if ((key.flags & KC_VIRTUALKEY) && key.vk == VK_ESC) answer(MBID_CANCEL);
            if ((key.flags & KC_CHAR) && key.ch == 'j') answer(MBID_YES);
            if ((key.flags & KC_CHAR) && key.ch == 'n') answer(MBID_NO);
            return;
        }
        if ((key.flags & KC_VIRTUALKEY) && key.vk == VK_F3)
            box_ = true;
        else if ((key.flags & KC_VIRTUALKEY) && key.vk == VK_F5)
            busy();
        else if ((key.flags & KC_VIRTUALKEY) && key.vk == VK_BACKSPACE && !typed_.empty())
            typed_.pop_back();
        else if (key.flags & KC_CHAR)
            typed_.push_back(static_cast<char>(key.ch));
    }

    void handle(const MouseEvent& mouse) {
        if (!box_ || mouse.kind != MouseEvent::Kind::Release || mouse.row != kButtonRow) return;
        // The offset is counted from the first button: column 31 gives 6, which is "Nein", while
        // column 28 gives 3, a gap that does nothing.
        const int at = mouse.col - kButtonCol;
        if (at >= 0 && at < 2)
            answer(MBID_YES);
        else if (at >= 5 && at < 9)
            answer(MBID_NO);
        else if (at >= 12 && at < 19)
            answer(MBID_CANCEL);
    }

    void handle(const PasteEvent& paste) { typed_ += paste.text; }
    void handle(const ResizeEvent& resize) {
        size_ = "Größe: " + std::to_string(resize.cols) + "x" + std::to_string(resize.rows);
    }
    void handle(const HangupEvent&) { end(kHungUp); }
    void handle(const ShutdownEvent&) { end(kShutDown); }
    void handle(const CloseEvent&) { end(kShutDown); }
    void handle(const DropEvent&) {}

    // The pointer is back to Arrow before the next draw, so the busy shape can be seen only in a
    // record of pointer changes, not in the final state.
    void busy() {
        display_->set_pointer(PointerShape::Wait, true);
        display_->set_pointer(PointerShape::Arrow, true);
    }

    std::unique_ptr<Display> display_;
    bool stubborn_;
    std::string typed_;
    int ticks_ = 0;
    bool box_ = false;
    std::optional<std::string> size_;
    std::optional<int> result_;
};

int run(int argc, char** argv, bool stubborn) {
    std::unique_ptr<Display> display = take_chosen_display();
    // There is no display to run on when none was chosen or it has been taken already.
    if (!display) return -2;
    return Program(std::move(display), argc > 1 ? argv[1] : "", stubborn).run();
}

}  // namespace

int main(int argc, char** argv) {
    return run(argc, argv, false);
}
int stubborn_main(int argc, char** argv) {
    return run(argc, argv, true);
}

}  // namespace fake_program
