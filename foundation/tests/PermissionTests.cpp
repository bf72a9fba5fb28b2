/*
 * Follows permission requests through their two stages: an alert of the app's own, then the
 * system's question, whose answer a PermissionProvider supplies. A test sets the provider's status
 * or answer, calls authorize, lets the alert appear, taps a button by index and checks what the
 * handler received. Button 0 of the first alert refuses and button 1 goes on to the system. The
 * alert for switching a permission on again, the storing of the push token and the abstract base
 * class are tested too.
 */
#include <gtest/gtest.h>

#include "foundation/permissions/JLCameraPermission.h"
#include "foundation/permissions/JLLocationPermission.h"
#include "foundation/permissions/JLMicrophonePermission.h"
#include "foundation/permissions/JLNotificationPermission.h"
#include "foundation/permissions/JLPhotosPermission.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "platform/uikit/scrolling/UITableView.h"

namespace {

// Keeps the latest answer and counts the calls, so a handler that runs twice or not at all is
// noticed. The closure points back at this object, which therefore has to outlive every request it
// was given to.
struct Result {
    int calls = 0;
    bool granted = false;
    Ref<NSError> error;
    AuthorizationHandler handler() {
        return [this](bool g, const Ref<NSError>& e) {
            ++calls;
            granted = g;
            error = e;
        };
    }
};

class PermissionTest : public UIKitTest {
protected:
    std::vector<Ref<UIAlertView>> alerts() { return UIAlertView::visibleAlerts(); }
    // Taps a button of the alert shown.
    void tap(long button) {
        // A fatal assertion in a helper leaves only the helper: with no alert the press is
        // skipped, but the calling test carries on.
        ASSERT_FALSE(alerts().empty());
        pressAlertButton(button);
    }
    // Returns the titles in index order, so a position in the expected list is also the number to
    // pass to tap.
    std::vector<std::string> buttons(const Ref<UIAlertView>& alert) {
        std::vector<std::string> out;
        for (long i = 0; i < alert->numberOfButtons(); ++i) out.push_back(alert->buttonTitleAtIndex(i));
        return out;
    }
};

TEST_F(PermissionTest, MicrophonePrePromptRefusalCanBeAskedAgain) {
    auto mic = JLMicrophonePermission::sharedInstance();
    Result result;
    mic->authorize(result.handler());
    runUntilIdle();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(buttons(alerts()[0]), (std::vector<std::string>{"不允许", "确定"}));
    EXPECT_EQ(alerts()[0]->title, "\"" + JLPermissionsCore::appName() + "\" 想要访问您的 麦克风");
    tap(0);
    ASSERT_EQ(result.calls, 1);
    EXPECT_FALSE(result.granted);
    EXPECT_EQ(result.error->domain, "UserDenied");
    EXPECT_EQ(result.error->code, 42);
    // iOS asks its own question only once per permission. A refusal in the app's alert must not
    // use that up, so the status stays undetermined and the second request below can show the
    // alert again.
    EXPECT_EQ(PermissionProvider::forKind(PermissionKindMicrophone)->dialogsShown, 0);
    EXPECT_EQ(mic->authorizationStatus(), JLPermissionNotDetermined);

    mic->authorize(result.handler());
    runUntilIdle();
    ASSERT_EQ(alerts().size(), 1u);
    tap(1);  // grant: now the system asks
    // The system's answer arrives later than the tap, so the test waits for the second call.
    ASSERT_TRUE(runUntil([&] { return result.calls == 2; }));
    EXPECT_TRUE(result.granted);
    EXPECT_EQ(result.error, nullptr);
    EXPECT_EQ(mic->authorizationStatus(), JLPermissionAuthorized);
}

// An earlier system refusal gives code 44, distinct from 42 for a refusal in the app's own alert.
// Pending work is run first, so an alert would have had the chance to appear before its absence is
// checked.
TEST_F(PermissionTest, RefusedBeforeAnswersAtOnceWithoutAlert) {
    PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationDenied;
    Result result;
    JLMicrophonePermission::sharedInstance()->authorize(result.handler());
    runUntilIdle();
    ASSERT_EQ(result.calls, 1);
    EXPECT_EQ(result.error->domain, "SystemDenied");
    EXPECT_EQ(result.error->code, 44);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(PermissionTest, LocationWhenInUseCountsAsAuthorized) {
    PermissionProvider::forKind(PermissionKindLocation)->status = PlatformAuthorizationAuthorizedWhenInUse;
    auto location = JLLocationPermission::sharedInstance();
    EXPECT_EQ(location->authorizationStatus(), JLPermissionAuthorized);
    Result result;
    location->authorize(result.handler());
    // Checked without running the loop: when the permission is already there, the handler is
    // called before authorize returns.
    EXPECT_EQ(result.calls, 1);
    EXPECT_TRUE(result.granted);
}

// Both requests get past the app's alert and are refused by the system, but they report it
// differently. The camera gives granted = false with a null error; photos turn the provider's
// failure into an error with code 43.
TEST_F(PermissionTest, SystemRefusalsByKind) {
    auto camera = PermissionProvider::forKind(PermissionKindCamera);
    camera->grants = false;
    Result cam;
    JLCameraPermission::sharedInstance()->authorize(cam.handler());
    runUntilIdle();
    tap(1);
    ASSERT_TRUE(runUntil([&] { return cam.calls == 1; }));
    EXPECT_FALSE(cam.granted);
    EXPECT_EQ(cam.error, nullptr);  // the camera refuses without an error

    auto photos = PermissionProvider::forKind(PermissionKindPhotos);
    photos->grants = false;
    photos->refusalIsFailure = true;
    photos->failureDetails = Json{{"NSLocalizedDescription", "denied"}};
    Result pics;
    JLPhotosPermission::sharedInstance()->authorize(pics.handler());
    runUntilIdle();
    tap(1);
    ASSERT_TRUE(runUntil([&] { return pics.calls == 1; }));
    ASSERT_NE(pics.error, nullptr);
    EXPECT_EQ(pics.error->code, 43);
    // The details are a member of the permission error class, hence the cast. They have to arrive
    // exactly as the provider gave them.
    EXPECT_EQ(std::dynamic_pointer_cast<JLPermissionError>(pics.error)->userInfo, photos->failureDetails);
}

TEST_F(PermissionTest, ReenableAlertBySystemVersion) {
    auto mic = JLMicrophonePermission::sharedInstance();
    Settings::shared()->set("device.systemVersion", "7.1");
    mic->displayReenableAlert();
    runUntilIdle();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(buttons(alerts()[0]), std::vector<std::string>{"确定"});
    // Closes the first alert, so that the count of one further down refers to the second.
    tap(0);

    // On 7.1 the alert could only be confirmed; on this version it has a second button that opens
    // the app's settings page.
    Settings::shared()->set("device.systemVersion", "9.3.5");
    mic->displayReenableAlert();
    runUntilIdle();
    ASSERT_EQ(alerts().size(), 1u);
    auto alert = alerts()[0];
    EXPECT_EQ(buttons(alert), (std::vector<std::string>{"取消", "跳转"}));
    EXPECT_EQ(alert->tag, JLPermissionsCore::kReenableAlertTag);
    EXPECT_EQ(alert->message, "请到 设置 -> 隐私 -> 麦克风 重新启用 " + JLPermissionsCore::appName() + " 访问.");
    tap(1);
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs(), std::vector<std::string>{"app-settings:"});
}

// The eight bytes become sixteen lower-case digits with no spaces or brackets. The handler here
// receives the token, if there is one, instead of a granted flag.
TEST_F(PermissionTest, DeviceTokenIsStoredAsPlainHex) {
    auto notes = JLNotificationPermission::sharedInstance();
    std::optional<std::string> token;
    int calls = 0;
    notes->authorize([&](const std::optional<std::string>& t, const Ref<NSError>&) {
        token = t;
        ++calls;
    });
    runUntilIdle();
    tap(1);
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->boolForKey(kJLAskedForNotificationPermission));
    EXPECT_EQ(UIApplication::sharedApplication()->notificationSettings["types"], 7);
    // The test calls this in the system's place; the token reaches the waiting handler this way.
    notes->notificationResult(Bytes{0xa1, 0xb2, 0xc3, 0xd4, 0xe5, 0xf6, 0xa7, 0xb8}, nullptr);
    runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(token, "a1b2c3d4e5f6a7b8");
    EXPECT_EQ(notes->authorizationStatus(), JLPermissionAuthorized);
    notes->unauthorize();
    EXPECT_EQ(notes->authorizationStatus(), JLPermissionNotDetermined);
}

TEST_F(PermissionTest, CoreOperationsMustBeOverridden) {
    auto core = make<JLPermissionsCore>();
    try {
        core->authorizationStatus();
        // Reached only if the call returned normally; it records the failure and leaves the test.
        FAIL() << "no exception";
    } catch (const NSInternalInconsistencyException& e) {
        EXPECT_STREQ(e.what(), "You must override authorizationStatus in a subclass");
    }
}

}  // namespace
