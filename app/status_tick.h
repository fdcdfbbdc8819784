/* The status strip's repaint interval. */
#pragma once

#include "platform/all.h"

/* 200 ms. A test build takes the milliseconds in MORVEX_TEST_STATUS_TICK instead, so that tests
   in a terminal need not wait for the tick. */
ULONG StatusTickInterval(void);
