/*
 * Shows QR pictures to a simulated camera and checks where the scanner leads: a teacher page, a
 * web page, an ad, or an alert. Geometry tests compare the layout with a table per screen size.
 * The flow tests run a sandbox server for the code check and replace the target screens with
 * recording makers, so a test reads the arguments a screen was opened with. A typical test sets
 * the environment, opens the scanner, scans a text and polls until the expected effect appears.
 * The image cache hook and the camera picture are shared static state, so they are reset after
 * use.
 */
#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "media/MediaScreens.h"
#include "media/QRCode/ScanQRViewController.h"
#include "media/QRCode/UIImage+MDQRCode.h"
#include "network/core/NetTool.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "network/tests/NetworkSandboxTest.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/media/AVCaptureDevice.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "sandbox/api/SandboxHosts.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/testing/RecordingScreenMaker.h"

namespace {

// The code as a camera sees it: a portrait picture, white, the code in the middle.
Ref<UIImage> cameraPicture(const std::string& text) {
    // On a 2x screen 150 points give 300 pixels, so the code is drawn below at its own size. (750
    // - 300) / 2 = 225 and (1334 - 300) / 2 = 517 centre it.
    auto code = UIImage_MDQRCode::mdQRCodeForString(text, 150);
    UIGraphicsBeginImageContextWithOptions({750, 1334}, true, 1);
    CGContextRef c = UIGraphicsGetCurrentContext();
    CGContextSetFillColorWithColor(c, UIColor::whiteColor());
    CGContextFillRect(c, {{0, 0}, {750, 1334}});
    UIGraphicsDrawImage(code, {{225, 517}, {300, 300}});
    auto picture = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return picture;
}

class ScannerGeometryTest : public UIKitTest {};

TEST_F(ScannerGeometryTest, OpeningFramePictureWindowAndReadingAreaPerScreen) {
    struct Case {
        const char* profile;
        double f, opening, frame, reading;
    };
    // The factor is the screen width over 320, so 375 gives 1.171875 and the height plays no part.
    // The opening is 220 times the factor, the frame picture 12 more than the opening, and the
    // reading area 260 times the factor: 257.8125, 269.8125 and 304.6875 for 375.
    for (auto c : {Case{"320x568@2", 1, 220, 232, 260}, Case{"375x667@2", 1.171875, 257.8125, 269.8125, 304.6875},
                   Case{"414x736@3", 1.29375, 284.625, 296.625, 336.375}, Case{"320x480@2", 1, 220, 232, 260}}) {
        Settings::shared()->set("device.screen", std::string(c.profile));
        // The new setting takes effect through this reload; without it the screen would keep the
        // previous profile's size.
        UIScreen::mainScreen()->reloadProfile();
        EXPECT_DOUBLE_EQ(ScanQRViewController::screenFactor(), c.f) << c.profile;
        auto scanner = make<ScanQRViewController>();
        CGSize screen = UIScreen::mainScreen()->bounds().size;
        // The view gets the size of this profile before viewDidLoad is called by hand, so the
        // layout is measured against the right screen.
        scanner->view()->setFrame({{0, 0}, screen});
        scanner->viewDidLoad();
        EXPECT_DOUBLE_EQ(scanner->framePicture->frame().size.width, c.frame) << c.profile;
        EXPECT_DOUBLE_EQ(scanner->scanContaionView->frame().size.width, c.opening - 2) << c.profile;
        EXPECT_DOUBLE_EQ(scanner->scanContaionView->frame().size.height, c.opening) << c.profile;
        // The rectangle is in fractions with the axes swapped: x and width run along the screen's
        // height, y and height along its width. At 375 by 667 the height is 304.6875 / 375 =
        // 0.8125 and y is 0.09375, while the width is 304.6875 / 667.
        CGRect r = ScanQRViewController::rectOfInterest(screen, c.f);
        EXPECT_DOUBLE_EQ(r.size.width * screen.height, c.reading) << c.profile;
        EXPECT_DOUBLE_EQ(r.size.height * screen.width, c.reading) << c.profile;
        EXPECT_DOUBLE_EQ(r.origin.x, (screen.height - c.reading) / 2 / screen.height) << c.profile;
        EXPECT_DOUBLE_EQ(r.origin.y, (screen.width - c.reading) / 2 / screen.width) << c.profile;
    }
}

class ScannerTest : public UIKitTest {
protected:
    // Declared before api, which is built from it, so it is destroyed after it.
    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    Ref<BaseViewController> opener = make<BaseViewController>();
    Ref<BaseNavigationController> nav;
    Ref<ScanQRViewController> scanner;
    std::unique_ptr<RecordingScreenMaker<ScreenArgs::Text, ScreenArgs::Text, bool>> web;
    std::unique_ptr<RecordingScreenMaker<ScreenArgs::Text, long>> teacher;
    std::vector<Json> cachedAds;

    void SetUp() override {
        UIKitTest::SetUp();
        // The server has to be running before its base URL is handed to the settings below.
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        SandboxHosts::pointSettingsAt(server.baseURL());
        NetTool::setHost(host);
        // These makers stand in for the real screens under the two keys: they keep the arguments
        // of each call and the screens they made.
        web = std::make_unique<RecordingScreenMaker<ScreenArgs::Text, ScreenArgs::Text, bool>>(kBaseWebViewController);
        teacher = std::make_unique<RecordingScreenMaker<ScreenArgs::Text, long>>(kTeacherDetailsAViewController);
        // The hook is static and this lambda captures the fixture, so TearDown has to clear it
        // before the fixture is gone.
        ScanQRViewController::cacheLaunchAdImages = [this](const Json& entries) { cachedAds.push_back(entries); };
        PermissionProvider::forKind(PermissionKindCamera)->status = PlatformAuthorizationAuthorized;
        // The opener is the root of the stack, so a test can tell when the scanner has gone back
        // to where it came from.
        nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(opener));
        showWindow(nav);
    }
    void TearDown() override {
        ScanQRViewController::cacheLaunchAdImages = nullptr;
        AVCaptureDevice::showImage(nullptr);
        server.stop();
        UIKitTest::TearDown();
    }
    // Mode 3 also needs the server and goes through its own helper; other modes are just stored as
    // a number.
    void environment(long mode) {
        if (mode == 3) useSandboxEnvironment(server);
        else NSUserDefaults::standardUserDefaults()->setInteger(mode, "TestSegment");
    }
    void openScanner() {
        scanner = make<ScanQRViewController>();
        nav->pushViewController(scanner, false);
        // The session may not exist yet at the first polls, hence the null check. Moving the clock
        // inside the condition lets delayed work come due while waiting.
        ASSERT_TRUE(runUntil([&] {
            advance(0.05);
            return scanner->session && scanner->session->isRunning();
        }));
    }
    // Shows the code to the camera and waits for the read.
    void scan(const std::string& text) {
        AVCaptureDevice::showImage(cameraPicture(text));
        // Returns as soon as the text has been read. What follows from it, such as the check or a
        // new screen, may still be under way, so callers wait for that with settled.
        ASSERT_TRUE(runUntil([&] { return scanner->data == text; }));
        // The code leaves the camera's view, as the user lowers the phone.
        AVCaptureDevice::showImage(nullptr);
    }
    // Like runUntil, but each poll also moves the clock by 0.05 s, so timers and animations get to
    // run while the network answers.
    bool settled(const std::function<bool()>& done) {
        return runUntil([&] {
            advance(0.05);
            return done();
        });
    }
};

TEST_F(ScannerTest, EachCheckedTypeOpensItsScreenAndBackLeadsToTheOpener) {
    environment(0);
    openScanner();
    // 1.171875 is the factor of a screen 375 points wide, the one this test runs on.
    EXPECT_EQ(scanner->output->rectOfInterest, ScanQRViewController::rectOfInterest(scanner->view()->frame().size, 1.171875));
    scan("quorvel-teacher:880017");
    ASSERT_TRUE(settled([&] { return !teacher->calls().empty(); }));
    // The screen gets the part after the prefix, while the server, checked next, gets the scanned
    // text whole.
    EXPECT_EQ(teacher->calls()[0], std::make_tuple(ScreenArgs::Text("880017"), 0L));
    EXPECT_EQ(server.requests("/student_center/QRcodeCheck").back().field("content"), "quorvel-teacher:880017");
    // Two entries are the opener and the teacher page; a scanner still on the stack would make
    // three.
    ASSERT_TRUE(settled([&] { return nav->viewControllers().size() == 2; }));
    EXPECT_EQ(nav->viewControllers().back(), teacher->made()[0]);  // the scanner left the stack
    nav->popViewControllerAnimated(false);
    EXPECT_EQ(nav->topViewController(), opener);

    openScanner();
    scan("https://m.quorvel.example/pay?id=9");
    ASSERT_TRUE(settled([&] { return !web->calls().empty(); }));
    EXPECT_EQ(std::get<0>(web->calls()[0]), std::optional<std::string>("https://m.quorvel.example/pay?id=9"));
}

TEST_F(ScannerTest, LaunchAdCodeOpensTheAdAndStoresItForTheNextLaunch) {
    environment(0);
    openScanner();
    scan("quorvel-ad:https://m.quorvel.example/ad/7");
    ASSERT_TRUE(settled([&] { return !web->calls().empty(); }));
    EXPECT_EQ(std::get<0>(web->calls()[0]), std::optional<std::string>("https://m.quorvel.example/ad/7"));
    auto store = UserDefaultTool::shareInstance();
    EXPECT_EQ(store->customAdUrl(), "https://m.quorvel.example/ad/7");
    // One call with a list of one entry: the ad is cached once, with its prefix already removed.
    ASSERT_EQ(cachedAds.size(), 1u);
    EXPECT_EQ(cachedAds[0].size(), 1u);
    EXPECT_EQ(cachedAds[0][0].value("url", ""), "https://m.quorvel.example/ad/7");
}

TEST_F(ScannerTest, UnknownTypesAndRefusalsExplainAndScanningResumes) {
    environment(0);
    openScanner();
    scan("随便一段文字");
    ASSERT_TRUE(settled([&] { return !shownAlerts().empty(); }));
    EXPECT_EQ(shownAlerts().back()->message, ScanQRViewController::kUnsupportedCodeText);
    // While the alert is up, both the camera session and the timer are stopped, so no further code
    // can be read behind it. The continue button must bring back both.
    EXPECT_FALSE(scanner->session->isRunning());
    EXPECT_EQ(scanner->timer, nullptr);
    pressAlertButton("继续扫码");
    EXPECT_TRUE(scanner->session->isRunning());
    EXPECT_TRUE(scanner->timer);

    scan("quorvel-expired");
    // The earlier alert may still be the last one listed, so the wait goes by the message text and
    // not by the count alone.
    ASSERT_TRUE(settled([&] { return shownAlerts().size() >= 1 && shownAlerts().back()->message == "该二维码已失效"; }));
    pressAlertButton("返回");
    ASSERT_TRUE(settled([&] { return nav->topViewController() == opener; }));
}

TEST_F(ScannerTest, OutsideProductionOnlyWebAddressesSkipTheCheck) {
    // In this mode a web address opens at once without a request to the check, which the empty
    // request list proves.
    environment(3);
    openScanner();
    scan("https://m.quorvel.example/teacher/1");
    ASSERT_TRUE(settled([&] { return !web->calls().empty(); }));
    EXPECT_TRUE(server.requests("/student_center/QRcodeCheck").empty());

    openScanner();
    // Has a scheme but is no web address, so it goes to the check like other text and ends in an
    // alert.
    scan("javascript:alert(1)");
    ASSERT_TRUE(settled([&] { return !shownAlerts().empty(); }));
    EXPECT_EQ(server.requests("/student_center/QRcodeCheck").size(), 1u);
    EXPECT_EQ(web->calls().size(), 1u);  // not opened as a page
}

TEST_F(ScannerTest, AFailedCheckStartsScanningAgain) {
    environment(0);
    openScanner();
    // The scanner is already running; the fault makes the check that follows the scan answer with
    // status 500.
    server.setFault(
        "POST", "/student_center/QRcodeCheck",
        SandboxFault{.status = 500, .delaySeconds = 0, .malformedBody = false, .nonJSONBody = false, .contentType = ""});
    // Same kind of code as the one that opens the teacher page elsewhere, so the failed check is
    // what keeps that page from opening.
    scan("quorvel-teacher:1");
    ASSERT_TRUE(settled([&] { return scanner->session->isRunning() && scanner->timer; }));
    EXPECT_TRUE(teacher->calls().empty());
}

TEST_F(ScannerTest, DeniedCameraShowsThePermissionAlert) {
    PermissionProvider::forKind(PermissionKindCamera)->status = PlatformAuthorizationDenied;
    scanner = make<ScanQRViewController>();
    // Pushed by hand because openScanner waits for a running session, and with the camera denied
    // none is created.
    nav->pushViewController(scanner, false);
    ASSERT_TRUE(settled([&] { return !shownAlerts().empty(); }));
    EXPECT_EQ(shownAlerts().back()->tag, ScanQRViewController::kPermissionAlertTag);
    EXPECT_EQ(scanner->session, nullptr);
    pressAlertButton("去设置");
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "app-settings:");
}

TEST_F(ScannerGeometryTest, RegisteredByNameWithTheAdImageCache) {
    int cached = 0;
    registerMediaScreens([&](const Json&) { ++cached; });
    EXPECT_TRUE(kScanQRViewController.makeAs<ScanQRViewController>());
    EXPECT_TRUE(kMyImagePickerViewController.make());
    // Calls the static hook directly: the count of 1 shows that registering passed the given
    // function on to the scanner.
    ScanQRViewController::cacheLaunchAdImages(Json::array());
    EXPECT_EQ(cached, 1);
    // The registered function refers to the local counter, so it must not outlive this test.
    ScanQRViewController::cacheLaunchAdImages = nullptr;
}

}  // namespace
