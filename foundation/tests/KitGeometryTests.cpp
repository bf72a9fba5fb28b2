/*
 * Checks view geometry helpers, scroll view setters, and border and line views with plain frame
 * arithmetic. The position tests build a small chain of views and add up its origins, with and
 * without the scroll offset. The border test adds subviews first and reads their frames after
 * layout.
 */
#include <gtest/gtest.h>

#include "foundation/kit/categories/UIScrollView+Extension.h"
#include "foundation/kit/categories/UIView+Basic.h"
#include "foundation/kit/categories/UIView+VXCKBorders.h"
#include "foundation/kit/categories/UIView+VXCKline.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/testing/UIKitTest.h"

using namespace UIView_Basic;

class KitGeometryTest : public UIKitTest {};

TEST_F(KitGeometryTest, EdgeSettersMoveTheViewAndKeepItsSize) {
    auto v = make<UIView>(CGRectMake(10, 20, 30, 40));
    // Sets the bottom edge to 100, so y = 100 - 40 = 60. The next call does the same for the right
    // edge: x = 50 - 30 = 20.
    setVxck_current_y_h(v, 100);
    setVxck_current_x_w(v, 50);
    EXPECT_EQ(v->frame(), CGRectMake(20, 60, 30, 40));
    setVxck_current_w(v, 5);
    EXPECT_EQ(v->frame(), CGRectMake(20, 60, 5, 40));
    // The centre is in the view's own coordinates, half of 5 × 40, and ignores its origin.
    EXPECT_EQ(vxck_current_innerCenter(v), (CGPoint{2.5, 20}));
}

TEST_F(KitGeometryTest, ScreenPositionsSumTheChainAndSubtractScrollOffsets) {
    auto outer = make<UIView>(CGRectMake(5, 7, 300, 600));
    auto scroll = make<UIScrollView>(CGRectMake(10, 20, 200, 200));
    scroll->setContentSize({200, 1000});
    scroll->setContentOffset({0, 50});
    auto inner = make<UIView>(CGRectMake(1, 100, 10, 10));
    outer->addSubview(scroll);
    scroll->addSubview(inner);
    // x is 1 + 10 + 5 = 16 and y is 100 + 20 + 7 = 127. The next method also takes off the scroll
    // offset of 50 and gets 77, the value that the screen frame uses.
    EXPECT_EQ(vxck_screenX(inner), 16);
    EXPECT_EQ(vxck_screenY(inner), 127);
    EXPECT_EQ(vxck_screenViewY(inner), 77);
    EXPECT_EQ(vxck_screenFrame(inner), CGRectMake(16, 77, 10, 10));
    // The sum stops below the given ancestor, whose own origin is left out: 1 + 10 = 11 and 100 +
    // 20 = 120. The scroll offset is not subtracted here.
    EXPECT_EQ(vxck_offsetFromView(inner, outer), (CGPoint{11, 120}));
    EXPECT_EQ(vxck_offsetFromView(inner, inner), (CGPoint{0, 0}));
    EXPECT_EQ(vxck_ancestorOrSelfWithClass<UIScrollView>(inner), scroll);
    EXPECT_EQ(vxck_descendantOrSelfWithClass<UIScrollView>(outer), scroll);
    EXPECT_TRUE(vxck_subViewsContaionWithClass<UIScrollView>(outer));
    EXPECT_FALSE(vxck_subViewsContaionWithClass<UILabel>(outer));
    vxck_removeAllSubviews(outer);
    EXPECT_TRUE(outer->subviews().empty());
}

TEST_F(KitGeometryTest, ViewControllerIsFoundFromTheSuperviewUp) {
    auto vc = make<UIViewController>();
    auto child = make<UIView>();
    vc->view()->addSubview(child);
    // The superview is the controller's own view, whose next responder is the controller.
    EXPECT_EQ(vxck_viewController(child), vc);
    EXPECT_EQ(vxck_viewController(vc->view()), nullptr);  // its own next responder is not looked at
}

TEST_F(KitGeometryTest, ScrollSettersKeepTheOtherParts) {
    auto s = make<UIScrollView>(CGRectMake(0, 0, 100, 100));
    s->setContentInset({1, 2, 3, 4});
    UIScrollView_Extension::setVxck_ContentInsetBottom(s, 9);
    // The insets are in the order top, left, bottom, right, so just the third number changes.
    EXPECT_EQ(s->contentInset(), (UIEdgeInsets{1, 2, 9, 4}));
    s->setContentSize({300, 400});
    UIScrollView_Extension::setVxck_ContentSizeHeight(s, 500);
    EXPECT_EQ(s->contentSize(), (CGSize{300, 500}));
}

TEST_F(KitGeometryTest, BordersAndLinesLayOutWhereTheyShould) {
    auto v = make<UIView>(CGRectMake(0, 0, 200, 100));
    UIView_VXCKBorders::vxck_addBottomBorderWithHeight(v, 1, UIColor::blackColor(), 10, 20, 5);
    UIView_VXCKBorders::vxck_addVerMiddleLineWithWidth(v, 2, UIColor::blackColor());
    // The frames are read after this pass, which places the added lines.
    v->layoutIfNeeded();
    ASSERT_EQ(v->subviews().size(), 2u);
    // The arguments 10, 20 and 5 are the left, right and bottom gaps: the width is 200 - 10 - 20 =
    // 170 and y is 100 - 1 - 5 = 94.
    EXPECT_EQ(v->subviews()[0]->frame(), CGRectMake(10, 94, 170, 1));
    // The line runs across the full width at half the height: y = (100 - 2) / 2 = 49, and the
    // given 2 is its thickness.
    EXPECT_EQ(v->subviews()[1]->frame(), CGRectMake(0, 49, 200, 2));
    auto grey = UIView_VXCKline::vxck_graylineWithWidth(80);
    EXPECT_EQ(grey->frame(), CGRectMake(0, 0, 80, 0.5));
    CGFloat r, g, b, a;
    ASSERT_TRUE(grey->backgroundColor()->getRed(&r, &g, &b, &a));
    EXPECT_DOUBLE_EQ(r, 229.0 / 255);
}
