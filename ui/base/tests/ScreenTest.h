#pragma once
// The fixture of the base-screen tests: the UIKit harness with fixed-advance text, and page
// statistics written out before the test's home goes away.
#include "foundation/statistics/VXLogReportManager.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/testing/UIKitTest.h"

class ScreenTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
    }
    void TearDown() override {
        // Every appearance hands a record to the statistics queue; let it finish first.
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        UIKitTest::TearDown();
    }
};
