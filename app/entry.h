/* The editor's entry routine: start-up, message loop, teardown; returns the exit code. */
#pragma once

int MorvexMain(int argc, char** argv);
