/*
 * Checks that a scripted call runs a live centre's handler once, off the main thread, and that
 * centres without a handler or already destroyed are not counted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/sdk/telephony/CTCallCenter.h"
#include "platform/testing/PlatformTest.h"

class CTCallCenterTest : public PlatformTest {};

TEST_F(CTCallCenterTest, LiveCentresHearScriptedCallsOffTheMainThread) {
    auto centre = make<CTCallCenter>();
    std::atomic<int> heard{0};
    // Starts true so that the later check fails unless the handler really ran and stored false.
    std::atomic<bool> onMain{true};
    std::string state;
    centre->callEventHandler = [&](const Ref<CTCall>& call) {
        onMain = NSThread::isMainThread();
        state = call->callState;
        ++heard;
    };
    EXPECT_EQ(CTCallCenter::deliverCallEvent(CTCallStateIncoming), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(onMain);
    EXPECT_EQ(state, CTCallStateIncoming);

    // A centre without a handler, and one that is gone, hear nothing.
    auto silent = make<CTCallCenter>();
    centre.reset();
    EXPECT_EQ(CTCallCenter::deliverCallEvent(CTCallStateIncoming), 0);
    EXPECT_EQ(heard, 1);
}
