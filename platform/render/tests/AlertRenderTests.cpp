// The screen with an alert up, probed by pixels where the dump puts the alert's views.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

struct AlertPixel {
    int r, g, b;
    int grey() const { return (r + g + b) / 3; }
    bool blue() const { return b > 200 && r < 120; }
};

// The colour at a point of a screen picture (opaque: the screen has no holes).
AlertPixel alertPixelAt(const Ref<UIImage>& image, CGFloat x, CGFloat y) {
    auto& bmp = *image->bitmap();
    int px = static_cast<int>(x * image->scale()), py = static_cast<int>(y * image->scale());
    if (px < 0 || py < 0 || px >= bmp.width || py >= bmp.height) return {-1, -1, -1};
    uint32_t v = bmp.pixels[static_cast<size_t>(py) * bmp.width + px];
    return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

// How many pixels of a rectangle are the tint's blue.
int bluePixelsIn(const Ref<UIImage>& image, CGRect r) {
    int count = 0;
    for (CGFloat y = r.origin.y; y < CGRectGetMaxY(r); y += 0.5)
        for (CGFloat x = r.origin.x; x < CGRectGetMaxX(r); x += 0.5) count += alertPixelAt(image, x, y).blue();
    return count;
}

// The frame the dump gives the first view of that class showing that text, and the sum of the
// frame origins of the lines it is nested in (its place on the screen).
bool dumpedFrame(const std::string& dump, const std::string& cls, const std::string& text, CGRect* onScreen) {
    std::istringstream lines(dump);
    std::string line;
    std::vector<CGPoint> origins;  // by depth
    while (std::getline(lines, line)) {
        size_t depth = line.find_first_not_of(' ') / 2;
        double x, y, w, h;
        char name[128];
        if (std::sscanf(line.c_str() + depth * 2, "%127s (%lf, %lf, %lf, %lf)", name, &x, &y, &w, &h) != 5) continue;
        origins.resize(depth);
        CGPoint base = origins.empty() ? CGPointMake(0, 0) : origins.back();
        origins.push_back(CGPointMake(base.x + x, base.y + y));
        if (cls == name && line.find("text=\"" + text + "\"") != std::string::npos) {
            *onScreen = CGRectMake(base.x + x, base.y + y, w, h);
            return true;
        }
    }
    return false;
}

class AlertRenderTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        auto root = make<UIViewController>();
        root->view()->setBackgroundColor(UIColor::whiteColor());
        showWindow(root);
    }
};

TEST_F(AlertRenderTest, TheAlertIsDrawnOverTheScreenWithItsButtonsWhereTheDumpSaysTheyAre) {
    auto alert =
        make<UIAlertView>("", "您的账号已在其他设备登录", nullptr, std::string("忽略"), std::vector<std::string>{"去登录"});
    alert->show();
    runUntilIdle();
    std::string dump = ScreenDump::dumpScreen();
    CGRect ignore, login, message;
    ASSERT_TRUE(dumpedFrame(dump, "UIButton", "去登录", &login)) << dump;
    ASSERT_TRUE(dumpedFrame(dump, "UIButton", "忽略", &ignore)) << dump;
    ASSERT_TRUE(dumpedFrame(dump, "UILabel", "您的账号已在其他设备登录", &message)) << dump;
    EXPECT_LT(ignore.origin.x, login.origin.x) << "cancel on the left";

    auto image = ViewRenderer::renderScreen();
    CGSize screen = UIScreen::mainScreen()->bounds().size;
    // The backdrop dims the white screen; the panel beside the message is white.
    AlertPixel backdrop = alertPixelAt(image, 10, screen.height / 2);
    EXPECT_LT(backdrop.grey(), 190);
    EXPECT_GT(backdrop.grey(), 110);
    EXPECT_GT(alertPixelAt(image, message.origin.x - 8, CGRectGetMidY(message)).grey(), 250);
    // Rounded: the panel's very corner shows the backdrop.
    CGFloat panelLeft = ignore.origin.x, panelTop = message.origin.y - 20;
    EXPECT_LT(alertPixelAt(image, panelLeft + 0.5, panelTop + 0.5).grey(), 200);
    // The titles are drawn in the tint inside their buttons, and the hairline above them is grey.
    EXPECT_GT(bluePixelsIn(image, login), 20);
    EXPECT_GT(bluePixelsIn(image, ignore), 20);
    AlertPixel line = alertPixelAt(image, login.origin.x + 10, login.origin.y);
    EXPECT_LT(line.grey(), 240);
    EXPECT_GT(line.grey(), 180);
    EXPECT_GT(alertPixelAt(image, login.origin.x + 10, login.origin.y + 2).grey(), 250) << "one hairline only";
    // The dimmed backdrop covers the status bar as well: its white battery is greyed.
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent);
    image = ViewRenderer::renderScreen();
    AlertPixel battery = alertPixelAt(image, screen.width - 31.5, 10);
    EXPECT_LT(battery.grey(), 190);
    EXPECT_GT(battery.grey(), 110);
}

TEST_F(AlertRenderTest, ASheetsRowsAreDrawnAtTheBottomAndTheScreenAboveIsDimmed) {
    auto sheet = make<UIActionSheet>("", nullptr, std::string("取消"), std::nullopt, std::vector<std::string>{"拍照"});
    sheet->showInView(keyWindow());
    runUntilIdle();
    CGRect cancel, photo;
    std::string dump = ScreenDump::dumpScreen();
    ASSERT_TRUE(dumpedFrame(dump, "UIButton", "取消", &cancel)) << dump;
    ASSERT_TRUE(dumpedFrame(dump, "UIButton", "拍照", &photo)) << dump;
    auto image = ViewRenderer::renderScreen();
    EXPECT_GT(bluePixelsIn(image, cancel), 20);
    EXPECT_GT(bluePixelsIn(image, photo), 20);
    // Between the two groups the dimmed screen shows through.
    EXPECT_LT(alertPixelAt(image, 100, CGRectGetMaxY(photo) + 4).grey(), 190);
    EXPECT_GT(alertPixelAt(image, 12, CGRectGetMidY(photo)).grey(), 250);
    EXPECT_LT(alertPixelAt(image, 100, 100).grey(), 190);
}

}  // namespace
