// The test programs' entry: the platform put together as the editor's entry does, then the tests.
#include <gtest/gtest.h>

#include "tests/support/test_platform.h"

int main(int argc, char** argv) {
    test_support::install_test_platform();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
