// The desktop window on an X server of the test's own: Ctrl+Right turns the phone, and the
// window takes the turned screen's size (times the scale) as the X server reports it, and back.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/display/DisplayWindow.h"
#include "platform/display/testing/XSession.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

constexpr double kScale = 2;

class TurningScreen : public UIViewController {
public:
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override {
        return UIInterfaceOrientationMaskAllButUpsideDown;
    }
};

class DisplayWindowTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        std::string failure;
        ASSERT_TRUE(session.start(1600, 1600, &failure)) << failure;
        auto root = make<TurningScreen>();
        root->view()->setBackgroundColor(UIColor::whiteColor());
        showWindow(root);
        window = DisplayWindow::open(kScale, &failure);
        ASSERT_TRUE(window) << failure;
    }
    void TearDown() override {
        window.reset();
        UIKitTest::TearDown();
    }
    // The window's size on the X server once it reaches `width` x `height` (bounded).
    bool reaches(int width, int height) {
        return runUntil(
            [&] {
                int w = 0, h = 0;
                return session.windowSize(window->xid(), &w, &h) && w == width && h == height;
            },
            10);
    }
    std::string sizeOnServer() {
        int w = 0, h = 0;
        session.windowSize(window->xid(), &w, &h);
        return std::to_string(w) + "x" + std::to_string(h);
    }
    // No window manager gives the focus: a click on the window takes it, as the person's would.
    void press(const std::string& keys) {
        ASSERT_EQ(0,
                  XSession::run({"xdotool", "mousemove", "--window", std::to_string(window->xid()), "20", "300", "click", "1"}));
        runUntil([] { return false; }, 0.3);
        ASSERT_EQ(0, XSession::run({"xdotool", "key", keys}));
    }
    XSession session;
    std::unique_ptr<DisplayWindow> window;
};

TEST_F(DisplayWindowTest, CtrlRightTurnsTheWindowToLandscapeAndCtrlLeftTurnsItBack) {
    ASSERT_TRUE(reaches(375 * kScale, 667 * kScale)) << sizeOnServer();
    press("ctrl+Right");
    EXPECT_TRUE(reaches(667 * kScale, 375 * kScale)) << sizeOnServer();
    EXPECT_EQ(UIDevice::currentDevice()->orientation(), UIDeviceOrientationLandscapeRight);
    EXPECT_EQ(UIScreen::mainScreen()->bounds().size.width, 667);
    press("ctrl+Left");
    EXPECT_TRUE(reaches(375 * kScale, 667 * kScale)) << sizeOnServer();
    EXPECT_EQ(UIDevice::currentDevice()->orientation(), UIDeviceOrientationPortrait);
}

}  // namespace
