// The test programs' entry: the platform put together as the editor's entry does, then the tests.
#include <gtest/gtest.h>

#include "pm/display/terminal/terminal_display.h"
#include "pm/system/install_platform.h"
#include "resources/resource_blob.h"

int main(int argc, char** argv) {
    pm::install_platform({pm_resource_blob, pm_resource_blob_size}, pm::terminal::open_terminal_display);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
