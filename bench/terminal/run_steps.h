// Steps both programs' runs take: the first screen, typed keys, idle time, the end with the
// peak memory, and waiting for the program to sleep or wake.
#pragma once

#include <string_view>

#include "bench/terminal/runs.h"
#include "bench/terminal/terminal_program.h"

namespace bench {

// The F3 key as an xterm sends it: it ends both programs.
inline constexpr std::string_view kF3Key = "\x1bOR";

double microseconds(Clock::duration d);

// Waits until the program sleeps in its wait for input; fails when it does not.
void await_sleep(TerminalProgram& program, Clock::duration timeout);
// Waits until the program has been woken (its timer) and sleeps again.
void await_wakeup(TerminalProgram& program, Clock::duration timeout);

// Waits for the complete first screen and then for the program to wait for input.
StartSample measure_start(TerminalProgram& program, const ScreenPredicate& first_screen);

struct TypedKey {
    KeySample sample;
    Clock::time_point sent{};
};
// Types a letter at the cursor and waits for its cell and for the program to sleep again.
// Called while the program sleeps, right after a timer tick, so that no tick falls in between.
TypedKey type_key(TerminalProgram& program, int index);

// Reads the output of a period without input, and the program's writes and wake-ups in it.
IdleSample stay_idle(TerminalProgram& program, int idle_ms);

struct Ending {
    MemoryFigures memory;  // the last figures read before the program was gone
    int exit_status = -1;
};
// Reads the memory figures, sends what ends the program, and reads them over and over until
// the program has ended.
Ending end_with(TerminalProgram& program, std::string_view keys, Clock::duration timeout);

}  // namespace bench
