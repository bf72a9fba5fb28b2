#include <gtest/gtest.h>

#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "wallet/VXCouponAnimationView.h"

namespace {

class RecordingDelegate : public NSObject, public VXCouponAnimationDelegate {
public:
    int calls = 0;
    void pushToDetail(const Ref<VXCouponAnimationView>&) override { ++calls; }
};

using CouponPopupTest = UIKitTest;

// One pop-up per host, a nested one included; the show animation springs the picture from
// half size; a delegate takes "查看详情" and the pop-up stays until it decides.
TEST_F(CouponPopupTest, OnePerHostSpringsUpAndADelegateTakesTheDetail) {
    auto window = showWindow(make<UIViewController>());
    auto host = make<UIView>(CGRect{0, 0, 375, 667});
    window->addSubview(host);
    auto delegate = make<RecordingDelegate>();

    VXCouponAnimationView::showAnimationViewToView(host, std::nullopt, "满100减10元", delegate);
    auto popup = std::dynamic_pointer_cast<VXCouponAnimationView>(host->viewWithTag(VXCouponAnimationView::kTag));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->animationView->isHidden());
    EXPECT_DOUBLE_EQ(popup->animationImageView->transform().a, 1.0);  // the model value at once
    EXPECT_EQ(popup->animationImageView->frame().size, (CGSize{269, 242}));
    EXPECT_EQ(popup->animationImageView->center(), (CGPoint{187.5, 333.5}));
    EXPECT_EQ(popup->tipLabel->text(), "恭喜您获得优惠券:)");

    // Refused in the same host and in a host that holds one inside it.
    VXCouponAnimationView::showAnimationViewToView(host, std::string("二"), "二", delegate);
    VXCouponAnimationView::showAnimationViewToView(window, std::string("三"), "三", delegate);
    long count = 0;
    for (auto& v : host->subviews()) count += v->tag == VXCouponAnimationView::kTag;
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(window->viewWithTag(VXCouponAnimationView::kTag) != popup);

    tap(popup->detailBtn);
    EXPECT_EQ(delegate->calls, 1);
    EXPECT_TRUE(popup->superview()) << "the delegate decides whether it goes";
    tap(popup->cancelBtn);
    EXPECT_FALSE(popup->superview());
    VXCouponAnimationView::showAnimationViewToView(host, std::string("新人礼包"), "试听券", delegate);
    auto next = std::dynamic_pointer_cast<VXCouponAnimationView>(host->viewWithTag(VXCouponAnimationView::kTag));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->tipLabel->text(), "新人礼包");
    EXPECT_EQ(next->chickenLabel->text(), "试听券");
}

}  // namespace
