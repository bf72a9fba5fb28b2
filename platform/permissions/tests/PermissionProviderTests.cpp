/*
 * Scripts providers for the microphone, location and photos and checks the status, the dialog
 * count and the answers, which come on a background thread.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/testing/PlatformTest.h"

namespace {
class PermissionProviderTest : public PlatformTest {};

TEST_F(PermissionProviderTest, DialogShowsOnceThenAnswersFromMemory) {
    auto mic = PermissionProvider::forKind(PermissionKindMicrophone);
    EXPECT_EQ(mic, PermissionProvider::forKind(PermissionKindMicrophone));
    EXPECT_NE(mic, PermissionProvider::forKind(PermissionKindCamera));
    mic->grants = false;
    // The answers are written on a background thread while the test thread polls them, hence the
    // atomics.
    std::atomic<int> answers{0};
    std::atomic<bool> lastGranted{true};
    mic->requestAccess("access", [&](bool granted, const Json&) {
        EXPECT_FALSE(NSThread::isMainThread());
        lastGranted = granted;
        ++answers;
    });
    ASSERT_TRUE(runUntil([&] { return answers == 1; }));
    EXPECT_FALSE(lastGranted);
    EXPECT_EQ(mic->status, PlatformAuthorizationDenied);
    mic->grants = true;  // the platform remembers the refusal
    mic->requestAccess("access", [&](bool granted, const Json&) {
        lastGranted = granted;
        ++answers;
    });
    ASSERT_TRUE(runUntil([&] { return answers == 2; }));
    EXPECT_FALSE(lastGranted);
    // The second request is refused as well although grants is now true, because the stored Denied
    // status decides and no dialog is shown.
    EXPECT_EQ(mic->dialogsShown, 1);
}

TEST_F(PermissionProviderTest, LocationGrantFollowsTheRequestKind) {
    auto location = PermissionProvider::forKind(PermissionKindLocation);
    std::atomic<bool> done{false};
    location->requestAccess("whenInUse", [&](bool, const Json&) { done = true; });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    // grantedStatus still has its default, Authorized, so this value can only come from the name
    // "whenInUse".
    EXPECT_EQ(location->status, PlatformAuthorizationAuthorizedWhenInUse);
}

TEST_F(PermissionProviderTest, RefusalMayCarryFailureDetails) {
    auto photos = PermissionProvider::forKind(PermissionKindPhotos);
    photos->grants = false;
    photos->refusalIsFailure = true;
    photos->failureDetails = Json{{"reason", "locked"}};
    Json got;
    std::atomic<bool> done{false};
    photos->requestAccess("access", [&](bool, const Json& details) {
        // The details must be stored before done is set: the test thread reads got, which is not
        // atomic, once it sees done.
        got = details;
        done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    EXPECT_EQ(got, (Json{{"reason", "locked"}}));
}
}  // namespace
