// Puts the platform together for the test programs as the editor's entry does.
#include "tests/support/test_platform.h"

#include "pm/display/terminal/terminal_display.h"
#include "pm/system/install_platform.h"
#include "resources/resource_blob.h"

namespace test_support {

void install_test_platform() {
    pm::install_platform({pm_resource_blob, pm_resource_blob_size}, pm::terminal::open_terminal_display);
}

}  // namespace test_support
