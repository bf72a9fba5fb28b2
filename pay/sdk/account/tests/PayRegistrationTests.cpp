/*
 * Checks what registration leaves in the shared custom data and what is derived from it:
 * completeness, the pay host, the common request fields and the location throttle. The tests call
 * the registration functions, then read the data object or the built parameters. Time and the
 * device's location and permission are driven by the test platform, so the time limits are reached
 * by advancing the clock and a fix arrives only once pending work has run.
 */
#include <gtest/gtest.h>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/network/VXPApiCommonParams.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/location/LocationDevice.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"

namespace {

class PayRegistrationTest : public PlatformTest {};

TEST_F(PayRegistrationTest, RegistrationIsCompleteOnlyWithKeyTokenUserAndTypeAndAFailedCallChangesNothing) {
    auto data = VXPCustomData::shareInstance();
    EXPECT_EQ(data->UPPayMode(), "00");
    EXPECT_EQ(data->platform, "iOS" + Settings::shared()->string("device.machine"));
    EXPECT_FALSE(data->deviceId.empty());
    const std::string appKey = "key-for-tests";

    // An empty key is refused before anything is stored, so the app type stays empty too.
    EXPECT_FALSE(VOVevUze::registerAppType(2, ""));
    EXPECT_TRUE(data->appType.empty());
    // An empty device id keeps the one the constructor read; the next call, with "ADID-1",
    // replaces it.
    EXPECT_TRUE(VOVevUze::registerAppType(2, appKey, "", ""));
    EXPECT_FALSE(data->deviceId.empty());
    EXPECT_TRUE(VOVevUze::registerAppType(2, appKey, "ADID-1", ""));
    EXPECT_EQ(data->deviceId, "ADID-1");
    EXPECT_EQ(data->appType, "2");
    // The key and the app type are set by now, but the user id and the app token are still
    // missing.
    EXPECT_FALSE(data->checkCustomInfoComplete());

    EXPECT_TRUE(VOVevUze::registerUserId("42", 2, "tok"));
    EXPECT_TRUE(data->checkCustomInfoComplete());
    // Both calls carry one valid new value, "tok2" or "43", so a partly applied call would show in
    // the two checks below.
    EXPECT_FALSE(VOVevUze::registerUserId("", 2, "tok2"));
    EXPECT_FALSE(VOVevUze::registerUserId("43", 2, ""));
    EXPECT_EQ(data->userId, "42");
    EXPECT_EQ(data->appAuthToken, "tok");

    VOVevUze::registerUPPayMode("01");
    VOVevUze::registerWeixinAppId("wx1", "");
    VOVevUze::registerAlipayScheme("qvpay");
    EXPECT_EQ(data->UPPayMode(), "01");
    EXPECT_EQ(data->weixinAppId, "wx1");
    EXPECT_EQ(data->alipayScheme, "qvpay");
    EXPECT_EQ(VOVevUze::customInfoNoCompleteError()->code, 1003013013);
    EXPECT_EQ(VOVevUze::paySdkVersion(), "1.0.0");
}

TEST_F(PayRegistrationTest, EnvironmentChoosesThePayHost) {
    struct Case {
        long environment;
        const char* setting;
    } cases[] = {{0, "pay.host.production"}, {1, "pay.host.test"},       {2, "pay.host.dev"},
                 {3, "pay.host.beta"},       {7, "pay.host.production"}, {-1, "pay.host.production"}};
    EXPECT_EQ(VXPAPIUrlDeploy::deployEnvType(), 0);
    for (const auto& c : cases) {
        VOVevUze::setPayDeploy(c.environment);
        // The number is stored as given, even 7 or -1; only the choice of host falls back to
        // production.
        EXPECT_EQ(NSUserDefaults::standardUserDefaults()->integerForKey("vxp_deployEnvType"), c.environment);
        std::string host = VXPAPIUrlDeploy::hostApiStr();
        EXPECT_EQ(host, Settings::shared()->string(c.setting));
        // rfind from position 0 can match only at the start, so this is a prefix test: 0 when the
        // host begins with https.
        EXPECT_EQ(host.rfind("https://", 0), 0u) << host;
    }
}

TEST_F(PayRegistrationTest, CommonFieldsLeaveOutWhatIsUnknown) {
    auto data = VXPCustomData::shareInstance();
    Json params = VXPApiCommonParams::commonParams();
    EXPECT_EQ(jsonLong(params, "qvltime"), long(PlatformTest::kStartTime));
    // Before any fix, lat and lng are 0, and the fields are left out rather than sent as 0.
    EXPECT_FALSE(jsonHas(params, "qvllat"));
    EXPECT_FALSE(jsonHas(params, "qvllng"));
    EXPECT_EQ(jsonLong(params, "is_sandbox"), 0);
    EXPECT_EQ(jsonString(params, "qvlvertion"), "1.0.0");
    EXPECT_EQ(jsonString(params, "qvldeviceid"), data->deviceId);
    data->lat = 39.9042;
    data->lng = 116.4074;
    VOVevUze::registerSandBox(true);
    // The time is sent in whole seconds and cut off, not rounded: 1.7 s later it is expected to be
    // 1 higher.
    advance(1.7);
    params = VXPApiCommonParams::commonParams();
    EXPECT_EQ(jsonLong(params, "qvltime"), long(PlatformTest::kStartTime) + 1);
    EXPECT_DOUBLE_EQ(jsonDouble(params, "qvllat"), 39.9042);
    EXPECT_EQ(jsonLong(params, "is_sandbox"), 1);
}

TEST_F(PayRegistrationTest, LocationIsAskedAgainOnlyAfterFiveMinutesWithAccessGranted) {
    auto data = VXPCustomData::shareInstance();
    // Refused for lack of permission before the time is noted, so the ask right after the grant is
    // not held back.
    EXPECT_FALSE(data->checkReGetLocation());
    PermissionProvider::forKind(PermissionKindLocation)->status = PlatformAuthorizationAuthorizedWhenInUse;
    LocationDevice::shared()->moveTo({39.9042, 116.4074});
    EXPECT_TRUE(data->checkReGetLocation());
    // The fix comes through the helper's callback, so lat and lng change only after the pending
    // work has run.
    runUntilIdle();
    EXPECT_DOUBLE_EQ(data->lat, 39.9042);
    EXPECT_DOUBLE_EQ(data->lng, 116.4074);
    // Exactly 300 s is still too early. The refused ask does not restart the wait, or the one a
    // second later would fail as well.
    advance(300);
    EXPECT_FALSE(data->checkReGetLocation());
    advance(1);
    LocationDevice::shared()->moveTo({31.2304, 121.4737});
    EXPECT_TRUE(data->checkReGetLocation());
    runUntilIdle();
    EXPECT_DOUBLE_EQ(data->lat, 31.2304);
}

}  // namespace
