// The base of the window system's test fixtures: a running window system on an 80 x 25 memory
// terminal, input given step by step whenever the program waits for it or handled at once, and
// the messages a test's window procedures received, as a message recorder keeps them.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/window.h"
#include "pm/display/memory/memory_terminal.h"
#include "tests/support/message_recorder.h"

namespace test_support {

using Events = std::vector<pm::display::InputEvent>;

// One message as a window procedure of a test received it.
struct Seen {
    HWND hwnd;
    ULONG msg;
    ULONG mp1;
    ULONG mp2;
    bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Seen& s);

// The messages a recorder kept that are among the given ones (all when empty), in order.
std::vector<Seen> seen_by(const MessageRecorder& recorder, const std::vector<ULONG>& only = {});

class WindowSystemTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Ends the window system and starts it again on the same terminal.
    void restart_window_system();

    // What arrives the next time the program waits for input; a step may also look at the
    // screen and the windows as they are then. With no step left, a wait with a timeout lets
    // the time pass, a wait without one finds the terminal gone.
    void then(std::function<Events()> step) { steps_.push_back(std::move(step)); }
    void then(Events events) {
        steps_.push_back([events = std::move(events)] { return events; });
    }
    std::size_t steps_left() const { return steps_.size(); }

    // Input handled at once, each event to the end before the next.
    void input(const Events& events);
    void press(USHORT vk, USHORT flags = 0);
    void type(unsigned char ch, USHORT flags = 0);
    void click(int col, int row);
    void drag(int from_col, int from_row, int to_col, int to_row);
    void move_mouse(int col, int row);
    // Handles what is waiting (posted messages, painting) without new input.
    void drain();

    std::shared_ptr<pm::display::MemoryTerminal> terminal_;
    bool hosted_ = false;  // set before SetUp: the terminal stands for a window of the system's own
    HAB hab_ = 0;
    HMQ hmq_ = 0;

private:
    void start_window_system();
    void end_window_system();
    std::deque<std::function<Events()>> steps_;
};

}  // namespace test_support
