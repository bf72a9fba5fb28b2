/*
 * Drives a location manager from the outside: the tests set the permission, move, turn or fail the
 * shared device, run the main queue and then read what a recording delegate received. Since
 * deliveries are queued, a test has to pump the queue with settle(), runUntil() or runUntilIdle()
 * before it checks results. Together they cover the permission outcomes, live updates, stopping, a
 * device with no position, the position setting and the numeric status values.
 */
#include <gtest/gtest.h>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/location/CLLocationManager.h"
#include "platform/location/LocationDevice.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/testing/PlatformTest.h"

namespace {
struct Recorder : CLLocationManagerDelegate {
    std::vector<CLLocationCoordinate2D> fixes;
    std::vector<long> errors;
    std::vector<double> headings;
    std::vector<CLAuthorizationStatus> statuses;
    // Latches: one fix or failure off the main thread turns it false, and later calls cannot turn
    // it back.
    bool onMainOnly = true;
    void locationManager_didUpdateLocations(const Ref<CLLocationManager>&, const std::vector<Ref<CLLocation>>& l) override {
        onMainOnly = onMainOnly && NSThread::isMainThread();
        fixes.push_back(l.back()->coordinate);
    }
    void locationManager_didFailWithError(const Ref<CLLocationManager>&, const Ref<NSError>& e) override {
        onMainOnly = onMainOnly && NSThread::isMainThread();
        EXPECT_EQ(e->domain, kCLErrorDomain);
        errors.push_back(e->code);
    }
    void locationManager_didUpdateHeading(const Ref<CLLocationManager>&, const Ref<CLHeading>& h) override {
        headings.push_back(h->trueHeading);
    }
    void locationManager_didChangeAuthorizationStatus(const Ref<CLLocationManager>&, CLAuthorizationStatus s) override {
        statuses.push_back(s);
    }
};

class LocationTest : public PlatformTest {
protected:
    Ref<PermissionProvider> permission = PermissionProvider::forKind(PermissionKindLocation);
    Ref<CLLocationManager> manager = make<CLLocationManager>();
    // The manager keeps only a weak reference to its delegate, so the fixture has to own the
    // recorder.
    Ref<Recorder> recorder = std::make_shared<Recorder>();
    void SetUp() override {
        PlatformTest::SetUp();
        // Member initialisers run before SetUp(), so the provider and manager are fetched again
        // once the base class has finished its own preparation.
        permission = PermissionProvider::forKind(PermissionKindLocation);
        manager = make<CLLocationManager>();
        manager->delegate = recorder;
    }
    // The permission dialog answers on a platform queue; wait for what comes back.
    bool settle(size_t answers) {
        // Fixes and errors are counted together, so the wait ends on either outcome and the test
        // then checks which one came.
        return runUntil([&] { return recorder->fixes.size() + recorder->errors.size() >= answers; });
    }
};

// The rows pair each starting status with the answer the dialog would give. For Denied and
// Restricted that answer is a grant, yet an error is expected: with the permission already
// decided, no dialog appears and the answer is not used.
TEST_F(LocationTest, AStartGivesOneFixAfterPermissionAndTheDeniedErrorWithoutIt) {
    struct Case {
        PlatformAuthorizationStatus status;
        bool userGrants;
        bool fix;
        int dialogs;
    } cases[] = {
        {PlatformAuthorizationNotDetermined, true, true, 1},
        {PlatformAuthorizationNotDetermined, false, false, 1},
        {PlatformAuthorizationAuthorizedWhenInUse, true, true, 0},
        {PlatformAuthorizationAuthorized, true, true, 0},
        {PlatformAuthorizationDenied, true, false, 0},
        {PlatformAuthorizationRestricted, true, false, 0},
    };
    // No session is running yet, so this only stores the position that each start will report.
    LocationDevice::shared()->moveTo({39.9042, 116.4074});
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<long>(c.status));
        permission->status = c.status;
        permission->grants = c.userGrants;
        // Count and recorder start afresh for each row. The recorder is overwritten in place, so
        // the manager's weak delegate reference stays valid.
        permission->dialogsShown = 0;
        *recorder = Recorder();
        manager->startUpdatingLocation();
        EXPECT_TRUE(recorder->fixes.empty() && recorder->errors.empty());  // never inside the call
        ASSERT_TRUE(settle(1));
        // settle() returns at the first answer; draining the queue afterwards lets a surplus fix
        // or error arrive and break the exact counts below.
        runUntilIdle();
        if (c.fix) {
            ASSERT_EQ(recorder->fixes.size(), 1u);
            EXPECT_DOUBLE_EQ(recorder->fixes[0].latitude, 39.9042);
            EXPECT_DOUBLE_EQ(manager->location()->coordinate.longitude, 116.4074);
            EXPECT_TRUE(recorder->errors.empty());
        } else {
            EXPECT_TRUE(recorder->fixes.empty());
            EXPECT_EQ(recorder->errors, std::vector<long>{kCLErrorDenied});
        }
        EXPECT_TRUE(recorder->onMainOnly);
        EXPECT_EQ(permission->dialogsShown, c.dialogs);
        manager->stopUpdatingLocation();
    }
}

// The expected counts follow from the order of calls. The move and turn before the start only
// store values; the start then delivers fix 1 and heading 90. The second move brings fix 2, and
// the failure brings one error without affecting the fix queued beside it.
TEST_F(LocationTest, ARunningManagerHearsMovesTurnsAndFailuresAndAStoppedOneNothing) {
    permission->status = PlatformAuthorizationAuthorizedWhenInUse;
    LocationDevice::shared()->moveTo({39.9042, 116.4074});
    // Sets the manager's flag only. Headings begin to arrive once startUpdatingLocation() has
    // started the session.
    manager->startUpdatingHeading();
    LocationDevice::shared()->turnTo(90);
    manager->startUpdatingLocation();
    // Lets the first fix out before the next move; without this the two would merge into a single
    // fix of the newer position.
    runUntilIdle();
    LocationDevice::shared()->moveTo({31.2304, 121.4737});
    LocationDevice::shared()->failToLocate();
    runUntilIdle();
    ASSERT_EQ(recorder->fixes.size(), 2u);
    EXPECT_DOUBLE_EQ(recorder->fixes[1].latitude, 31.2304);
    EXPECT_EQ(recorder->errors, std::vector<long>{kCLErrorLocationUnknown});
    EXPECT_EQ(recorder->headings, std::vector<double>{90});

    // A stop drops what is already on its way.
    LocationDevice::shared()->moveTo({22.5431, 114.0579});
    manager->stopUpdatingLocation();
    runUntilIdle();
    // Still two: the stop raised the session's generation after the third move had been queued.
    EXPECT_EQ(recorder->fixes.size(), 2u);
}

TEST_F(LocationTest, WithNoPositionAStartWaitsForTheFirstMove) {
    permission->status = PlatformAuthorizationAuthorized;
    manager->startUpdatingLocation();
    runUntilIdle();
    // An unknown position is not an error: the session stays running and silent, and the move
    // below supplies its first fix.
    EXPECT_TRUE(recorder->fixes.empty() && recorder->errors.empty());
    LocationDevice::shared()->moveTo({30.2741, 120.1551});
    runUntilIdle();
    ASSERT_EQ(recorder->fixes.size(), 1u);
}

TEST_F(LocationTest, TheSettingGivesThePositionOfADeviceThatHasNotMoved) {
    // The first two rows show that a space after the comma makes no difference. Among the refused
    // ones, "95,10" is well formed but out of range, and the last has a value too many.
    struct Case {
        const char* setting;
        std::optional<double> longitude;
    } cases[] = {{"23.1291, 113.2644", 113.2644}, {"23.1291,113.2644", 113.2644}, {"north", std::nullopt}, {"", std::nullopt},
                 {"95,10", std::nullopt},         {"23.1,113.2,7", std::nullopt}};
    for (const auto& c : cases) {
        Settings::shared()->set("device.location", c.setting);
        auto p = LocationDevice::shared()->position();
        EXPECT_EQ(p ? std::optional<double>(p->longitude) : std::nullopt, c.longitude) << c.setting;
    }
    // The last row left a setting that yields no position, so the 2 below can only come from the
    // move.
    LocationDevice::shared()->moveTo({1, 2});
    EXPECT_DOUBLE_EQ(LocationDevice::shared()->position()->longitude, 2);
}

TEST_F(LocationTest, AuthorisationStatusTakesThePlatformValuesAndOnlyAChangeIsReported) {
    EXPECT_EQ(CLLocationManager::authorizationStatus(), kCLAuthorizationStatusNotDetermined);
    manager->requestWhenInUseAuthorization();
    // The status change is reported through the main queue, so it has to be waited for.
    ASSERT_TRUE(runUntil([&] { return !recorder->statuses.empty(); }));
    EXPECT_EQ(recorder->statuses[0], kCLAuthorizationStatusAuthorizedWhenInUse);
    // The literal 4 here and 3 below pin the raw values, because the manager casts the provider's
    // status without translating it.
    EXPECT_EQ(CLLocationManager::authorizationStatus(), 4);
    manager->requestAlwaysAuthorization();  // decided already: no second dialog
    EXPECT_EQ(permission->dialogsShown, 1);
    // Set directly on the provider, which shows that the manager reads the status on each call and
    // keeps no copy.
    permission->status = PlatformAuthorizationAuthorized;
    EXPECT_EQ(CLLocationManager::authorizationStatus(), 3);
}
}  // namespace
