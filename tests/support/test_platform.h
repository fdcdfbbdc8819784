// The platform as the test programs run it: put together as the editor's entry does.
#pragma once

namespace test_support {

// Every part's window classes, the program's resources and the terminal as the default display;
// called at the start of every test program and by tests that changed any of them.
void install_test_platform();

}  // namespace test_support
