// Steps both kinds of run take: the first screen, waiting for the program to sleep or wake,
// and its end with its peak memory.
#pragma once

#include <cstdint>

#include "bench/terminal/runs.h"
#include "bench/terminal/screen_session.h"

namespace bench {

double microseconds(Clock::duration d);

// Waits until the program sleeps in its wait for input; fails the session when it does not.
void await_sleep(ScreenSession& session, Clock::duration timeout);
// Waits until the program has been woken (its timer) and sleeps again.
void await_wakeup(ScreenSession& session, Clock::duration timeout);

// Waits for the complete first screen and then for the program to wait for input.
StartSample measure_start(ScreenSession& session, const ScreenPredicate& first_screen);

struct Ending {
    std::uint64_t peak_kib = 0;   // the last VmHWM read before the program was gone
    int exit_status = -1;         // the exit code, or minus the signal that ended it
};
// Reads the peak resident memory over and over until the program has ended.
Ending follow_to_exit(ScreenSession& session, Clock::duration timeout);

}  // namespace bench
