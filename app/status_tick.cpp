/* The status strip's repaint interval. */
#include "app/status_tick.h"

#include <stdlib.h>

// Supplies the timer period; a test build's unset, non-numeric or non-positive setting falls back
// to 200.
ULONG StatusTickInterval(void) {
#ifdef MORVEX_TEST_BUILD
    const char* pszTick = getenv("MORVEX_TEST_STATUS_TICK");
    if (pszTick && atol(pszTick) > 0) return (ULONG)atol(pszTick);
#endif
    return 200;
}
