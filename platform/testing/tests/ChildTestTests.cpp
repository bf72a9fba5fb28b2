// A test run in a child process reports what the child's run of it found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/testing/ChildTest.h"

namespace {
constexpr const char* kChildTestFlag = "QUORVEL_CHILD_TEST_CHILD";

// What the children do, told apart by their names; each only as a child.
TEST(ChildTestChildren, Passes) {
    if (!std::getenv(kChildTestFlag)) GTEST_SKIP() << "runs only as a child of ChildTest";
    std::ifstream maps("/proc/self/maps");
    EXPECT_TRUE(maps.good());
}
TEST(ChildTestChildren, Fails) {
    if (!std::getenv(kChildTestFlag)) GTEST_SKIP() << "runs only as a child of ChildTest";
    ADD_FAILURE() << "the failure the parent must hear of";
}
TEST(ChildTestChildren, Hangs) {
    if (!std::getenv(kChildTestFlag)) GTEST_SKIP() << "runs only as a child of ChildTest";
    for (;;) pause();
}

TEST(ChildTest, TheParentHearsWhetherTheChildsRunPassedFailedOrHung) {
    struct Case {
        const char* test;
        double bound;
        bool passes;
        bool hung;
    } cases[] = {
        {"ChildTestChildren.Passes", 120, true, false},
        {"ChildTestChildren.Fails", 120, false, false},
        {"ChildTestChildren.Hangs", 1, false, true},
    };
    for (const auto& c : cases) {
        int status = runTestInChild(c.test, kChildTestFlag, c.bound);
        EXPECT_EQ(status == 0, c.passes) << c.test << ": " << status;
        EXPECT_EQ(status == -1, c.hung) << c.test << ": " << status;
    }
}
}  // namespace
