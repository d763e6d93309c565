// The file tests run in a mount namespace of their own, where they mount
// small disks that fill up.
#include <gtest/gtest.h>

#include "small_disk.h"

namespace crossword::testing {
std::string MountNamespaceProblem;
}

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests))
        crossword::testing::MountNamespaceProblem = crossword::testing::EnterOwnMountNamespace();
    return RUN_ALL_TESTS();
}
