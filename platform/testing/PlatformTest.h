#pragma once
// The base fixture of every test: a fresh home directory, reset singletons and settings, the
// manual clock standing at a fixed instant, and the device locale and time zone fixed.
// Later layers (UIKit, sandbox, app) extend it with hooks registered in TestHooks.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"

// Set-up and tear-down steps other platform modules add (reset their own state) without
// this fixture knowing them.
class TestHooks {
public:
    static void addSetUp(std::function<void()> hook);
    static void addTearDown(std::function<void()> hook);
    static void runSetUp();
    static void runTearDown();
};

class PlatformTest : public ::testing::Test {
public:
    // 2026-03-02 10:00:00 in Asia/Shanghai, a Monday.
    static constexpr double kStartTime = 1772416800.0;

protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the manual clock, firing what falls due in order.
    void advance(double seconds);
    void runUntilIdle();
    // For work that crosses threads: runs the main loop until `done` holds or the real
    // time-out passes. Returns whether it held.
    bool runUntil(const std::function<bool()>& done, double realTimeoutSeconds = 10);

    const std::string& home() const { return home_; }

    // The device's time zone for the suite ("device.timeZone"), set before any set-up hook runs:
    // a fixture's constructor may name another one to run its cases there.
    std::string deviceTimeZone = "Asia/Shanghai";

private:
    std::string home_;
};
