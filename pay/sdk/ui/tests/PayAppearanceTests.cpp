/*
 * Exercises the pay library's UI helpers on live UIKit objects. The first test compares the shared
 * appearance with literal colours, sizes and margin, the second covers generated images, label
 * width and the object attached to a view. The last builds a three-screen navigation stack and
 * follows it down: back first reports to a callback, then pops, and the later calls depend on the
 * stack the earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/UILabel+vxpUtil.h"
#include "pay/sdk/ui/UIView+vxpObject.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/ui/VXPViewControllerBackProtocol.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class PayAppearanceTest : public UIKitTest {};

// Carries a callback and is a controller at once, so the same screen can take both back paths:
// reporting while the callback is set, popping once it is cleared.
struct BackReportingScreen : UIViewController, VXPViewControllerBackProtocol {};

// Packs the components as 0xRRGGBB. Rounding matters because they are fractions: 145/255 times 255
// may land just under 145, and truncation would then turn 0xff9100 into 0xff9000.
long rgbOf(const Ref<UIColor>& color) {
    return std::lround(color->red() * 255) << 16 | std::lround(color->green() * 255) << 8 | std::lround(color->blue() * 255);
}

TEST_F(PayAppearanceTest, DefaultsOfTheSharedAppearance) {
    auto look = VXPUIApperance::shareInstance();
    EXPECT_EQ(look, VXPUIApperance::shareInstance());
    struct Case {
        Ref<UIColor> color;
        long rgb;
    } colours[] = {{look->mainColor, 0xff9100},      {look->backgroundColor, 0xF2F4F5}, {look->darkTextColor, 0x3C3D3D},
                   {look->heavyTextColor, 0x6D6D6E}, {look->lightTextColor, 0x9D9E9E},  {look->heavyLineColor, 0xDCDDDE},
                   {look->lightLineColor, 0xEBECED}};
    for (const auto& c : colours) EXPECT_EQ(rgbOf(c.color), c.rgb) << std::hex << c.rgb;
    EXPECT_EQ(look->bigFont->pointSize(), 16);
    EXPECT_EQ(look->midFont->pointSize(), 14);
    EXPECT_EQ(look->smallFont->pointSize(), 12);
    EXPECT_EQ(look->leftAndRightMargin, 15);
    EXPECT_TRUE(look->naviBackImage);
}

TEST_F(PayAppearanceTest, ImagesLabelsAndAttachedObjects) {
    auto red = UIImage_vxp::vxp_imageWithColor(UIColor::colorWithRed(1, 0, 0, 1));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->size().width, 1);
    // The pixel reads alpha first, then red, green and blue, so opaque red is 0xFFFF0000.
    EXPECT_EQ(red->pixelAt(0, 0), 0xFFFF0000u);
    // A width of half a point must yield no grey image, while the 4 by 4 one below must.
    EXPECT_FALSE(UIImage_vxp::vxp_grayImage(UIImage::imageWithSize({0.5, 10}, 2, 0xFF00FF00u)));
    EXPECT_TRUE(UIImage_vxp::vxp_grayImage(UIImage::imageWithSize({4, 4}, 1, 0xFF00FF00u)));

    auto label = make<UILabel>(CGRect{{0, 0}, {100, 20}});
    EXPECT_EQ(UILabel_vxpUtil::vxp_labelMaxWidth(label), 0);
    label->setText("支付有问题？");
    float width = UILabel_vxpUtil::vxp_labelMaxWidth(label);
    EXPECT_GT(width, 0);
    // A width equal to its own ceiling is a whole number, so the helper has to round up.
    EXPECT_EQ(width, std::ceil(width));

    auto view = make<UIView>();
    EXPECT_FALSE(UIView_vxpObject::vxp_object(view));
    auto model = make<NSObject>();
    UIView_vxpObject::setVxp_object(view, model);
    EXPECT_EQ(UIView_vxpObject::vxp_object(view), model);
}

TEST_F(PayAppearanceTest, BackPopsOrReportsAndPopCurrentGoesOneDown) {
    auto root = make<UIViewController>();
    auto middle = make<BackReportingScreen>();
    auto top = make<BackReportingScreen>();
    auto navigation = make<UINavigationController>(root);
    showWindow(navigation);
    navigation->pushViewController(middle, false);
    navigation->pushViewController(top, false);
    runUntilIdle();

    UIViewController_vxp::vxp_setBack(top);
    auto item = top->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->imageInsets, (UIEdgeInsets{5, 0, 0, 0}));
    std::vector<long> reported;
    top->vxp_backCallback = [&](long type, const Ref<VXPError>& error, const std::optional<std::string>& action) {
        reported.push_back(type);
        EXPECT_FALSE(error);
        EXPECT_FALSE(action);
    };
    // Performs the bar item's action directly, with no touch simulated.
    item->action->perform(item.get());
    runUntilIdle();
    EXPECT_EQ(reported, std::vector<long>{1});
    // Still three screens: reporting replaces the pop and does not accompany it.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);

    // The same bar item is used again, so the callback has to be looked up at the press and not
    // when the item was made.
    top->vxp_backCallback = nullptr;
    item->action->perform(item.get());
    advance(1);
    EXPECT_EQ(navigation->topViewController(), middle);

    // A root screen and one not in the stack stay where they are.
    UIViewController_vxp::vxp_popCurrentViewController(root);
    // The pop above has already taken this screen off the stack, which makes it the case of a
    // screen outside it.
    UIViewController_vxp::vxp_popCurrentViewController(top);
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    UIViewController_vxp::vxp_popCurrentViewController(middle);
    advance(1);
    EXPECT_EQ(navigation->topViewController(), root);
    UIViewController_vxp::vxp_onBack(root);
    advance(1);
    EXPECT_EQ(navigation->topViewController(), root);
}

}  // namespace
