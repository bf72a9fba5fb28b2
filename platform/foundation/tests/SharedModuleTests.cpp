// What a program is told when one of its modules cannot serve it: the web view and the codecs
// turn this into their own "cannot run here" answers, so it must be a clear failure, not a crash.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/foundation/SharedModule.h"

namespace {
TEST(SharedModuleTest, AMissingFileOrEntryIsAFailureThatSaysWhich) {
    struct Case {
        std::string path;
        const char* entry;
        std::string said;
    } cases[] = {
        {"/nonexistent/quorvel-module.so", "quorvel_entry", "cannot open /nonexistent/quorvel-module.so"},
        // A library that opens but is no module of ours.
        {"libm.so.6", "quorvel_entry", "libm.so.6 has no entry quorvel_entry"},
    };
    for (const auto& c : cases) {
        std::string failure;
        EXPECT_EQ(SharedModule::entry(c.path, c.entry, &failure), nullptr) << c.path;
        EXPECT_NE(failure.find(c.said), std::string::npos) << failure;
        // Asked again, the same answer: a failed open is not half-kept.
        EXPECT_EQ(SharedModule::entry(c.path, c.entry, nullptr), nullptr) << c.path;
    }
}

TEST(SharedModuleTest, AModuleOpenedAheadOnAWorkerIsFoundOpenAndAMissingOneSaysWhy) {
    std::string failure;
    EXPECT_FALSE(SharedModule::preload("/nonexistent/quorvel-module.so", &failure));
    EXPECT_NE(failure.find("cannot open /nonexistent/quorvel-module.so"), std::string::npos) << failure;
    bool opened = false;
    std::thread worker([&] { opened = SharedModule::preload("libz.so.1", nullptr); });
    worker.join();
    EXPECT_TRUE(opened);
    failure.clear();
    EXPECT_EQ(SharedModule::entry("libz.so.1", "quorvel_entry", &failure), nullptr);
    EXPECT_NE(failure.find("has no entry quorvel_entry"), std::string::npos) << failure;
}
}  // namespace
