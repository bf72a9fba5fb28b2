/*
 * Starts the whole client against a local server and checks the tab bar both in the view tree and
 * in the rendered picture. SetUp() loads the server's routes, points the settings at it and stores
 * the flags of a user who has been here before. The test then launches, waits for a request to
 * arrive, shows a dot by notification, reads colours back from a PNG and removes the dot.
 * pixelAt() and near() turn window points into colour checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/AppDelegate/AppDelegate.h"
#include "app/Base/UserDefaultTool.h"
#include "app/TabBar/RQCustomTabBar.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxHosts.h"

namespace {
// A returning user's launch against the sandbox with the demo's data.
class TabBarLaunchTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A failed ASSERT in the base SetUp() returns only from that function, so the failure has
        // to be checked here before the server is used.
        if (HasFatalFailure()) return;
        ASSERT_GT(server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/demo-routes.json"), 0);
        ASSERT_GT(SandboxHosts::pointSettingsAt(server.baseURL()), 0);
        auto defaults = NSUserDefaults::standardUserDefaults();
        defaults->setString(server.baseURL(), "mobileUrl");
        auto version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
        // The flag's key ends with the bundle's version text, so it counts only for the running
        // version.
        defaults->setBool(true, "springFirstLoginStr" + jsonAsText(version).value_or(""));
        defaults->setBool(true, "HasShowPreferIntroduction");
        UserDefaultTool::shareInstance()->setIsUsedHelpHomePage(true);  // the home page's guide seen
    }

    // The colour at a window point of the screen picture, read back from the PNG file (one
    // pixel per screen pixel).
    static uint32_t pixelAt(const Ref<UIImage>& image, CGPoint point) {
        // Points are multiplied by the screen scale and cut to whole pixels: at scale 2, x = 10.5
        // is column 21. A point outside the picture gives 0, which matches none of the opaque
        // colours tested here.
        const auto& bitmap = *image->bitmap();
        CGFloat scale = UIScreen::mainScreen()->scale();
        int x = static_cast<int>(point.x * scale), y = static_cast<int>(point.y * scale);
        if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return 0;
        return bitmap.pixels[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x)];
    }
    // Compares each of the four channels on its own and allows a difference of 2, so small
    // rounding in drawing passes: 0xFFFD9102 is near 0xFFFF9100, 0xFFFC9100 is not.
    static bool near(uint32_t argb, uint32_t expected) {
        for (int shift : {0, 8, 16, 24}) {
            int a = static_cast<int>((argb >> shift) & 0xFF), b = static_cast<int>((expected >> shift) & 0xFF);
            if (std::abs(a - b) > 2) return false;
        }
        return true;
    }
};

TEST_F(TabBarLaunchTest, LaunchEndsOnTheHomeTabUnderTheDrawnBar) {
    auto delegate = make<AppDelegate>();
    ASSERT_TRUE(launch(delegate));
    advance(0.2);
    // The launch goes on asynchronously, so the checks wait until this request has reached the
    // server.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/student_center/syncConfig").empty(); }));

    EXPECT_EQ(visibleControllerClassName(), "HomeViewController");
    auto bar = delegate->customTabBar;
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->customTabBar);
    EXPECT_EQ(bar->customTabBar->window(), keyWindow());
    // Zero is stored while the bar is being built, with no tap needed.
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->objectForKey(kSelectedTabBarIndexKey), Json(0));

    // Any part of the client may ask for the discover dot.
    NSNotificationCenter::defaultCenter()->postNotificationName(kCustomTabBarDiscoverAddbadgeNotification, nullptr,
                                                                Json{{"index", 2}});
    layout();
    // The dot's tag is the badge base 20000 plus tab index 2.
    auto dot = bar->tabbarItems.at(2)->viewWithTag(20002);
    ASSERT_TRUE(dot);

    std::string path = home() + "/launch.png";
    ASSERT_TRUE(ViewRenderer::writePNG(ViewRenderer::renderScreen(), path));
    auto picture = UIImage::imageWithContentsOfFile(path);
    ASSERT_TRUE(picture);
    // Converting to a null view gives window coordinates, which pixelAt() expects.
    CGRect dotInWindow = dot->convertRect(dot->bounds(), nullptr);
    CGPoint dotCentre{CGRectGetMidX(dotInWindow), CGRectGetMidY(dotInWindow)};
    // The dot's colour is 255, 145, 0, and 145 is 0x91 in hex.
    EXPECT_TRUE(near(pixelAt(picture, dotCentre), 0xFFFF9100)) << std::hex << pixelAt(picture, dotCentre);
    // An unselected tab's corner shows its white background over the bar.
    auto subjects = bar->tabbarItems.at(1);
    CGRect subjectsInWindow = subjects->convertRect(subjects->bounds(), nullptr);
    // Three points inside the corner keeps the sample on the button, away from its centred icon
    // and title.
    CGPoint corner{subjectsInWindow.origin.x + 3, subjectsInWindow.origin.y + 3};
    EXPECT_TRUE(near(pixelAt(picture, corner), 0xFFFFFFFF)) << std::hex << pixelAt(picture, corner);
    // The four icons are drawn ones: the selected tab's orange, the others grey.
    for (size_t i = 0; i < bar->tabbarItems.size(); ++i) {
        auto icon = bar->tabbarItems[i]->imageView();
        ASSERT_TRUE(icon && icon->image());
        EXPECT_FALSE(icon->image()->isPlaceholder()) << icon->image()->name();
        // Each icon's area is sampled every half point, which is every pixel at scale 2.
        CGRect r = icon->convertRect(icon->bounds(), nullptr);
        int orange = 0, grey = 0;
        for (CGFloat y = r.origin.y; y < CGRectGetMaxY(r); y += 0.5)
            for (CGFloat x = r.origin.x; x < CGRectGetMaxX(r); x += 0.5) {
                // near() adds 1 for a match and 0 otherwise.
                orange += near(pixelAt(picture, {x, y}), 0xFFFF9100);
                grey += near(pixelAt(picture, {x, y}), 0xFF6D6D6E);
            }
        // More than 50 samples of the expected colour show that the icon is really drawn, and none
        // of the other colour shows that it is the right one of the two images.
        EXPECT_GT(i == 0 ? orange : grey, 50) << "tab " << i;
        EXPECT_EQ(i == 0 ? grey : orange, 0) << "tab " << i;
    }

    // The index is sent as text here and as a number above, so the dot has to go away for a text
    // index too. Posting is synchronous, so the result is checked at once.
    NSNotificationCenter::defaultCenter()->postNotificationName(kCustomTabBarDiscoverDissmissbadgeNotification, nullptr,
                                                                Json{{"index", "2"}});
    EXPECT_FALSE(bar->tabbarItems.at(2)->viewWithTag(20002));
}
}  // namespace
