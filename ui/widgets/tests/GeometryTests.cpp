/*
 * Checks the view helpers on trees small enough to work out by hand: positions summed along a
 * parent chain, frame setters, searches up and down the hierarchy, border lines, touch hits and
 * button layout. One fixture builds a nested tree with a scrolled parent, the other a button whose
 * text is measured with fixed glyph advances, so text widths are plain multiples of the font size.
 * Border and button frames are read after layoutIfNeeded, because resizing and edge insets show in
 * the frames once layout has run.
 */
#include <gtest/gtest.h>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"
#include "ui/widgets/UITouchView.h"
#include "ui/widgets/categories/UIView+Borders.h"
#include "ui/widgets/categories/UIView+Extension.h"
#include "ui/widgets/categories/UIView+line.h"

namespace {
class GeometryTest : public UIKitTest {
protected:
    // root (10, 20) > scroll (5, 5), scrolled down 30 > child (3, 4); no window.
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIView>(CGRectMake(10, 20, 300, 400));
        scroll = make<UIScrollView>(CGRectMake(5, 5, 200, 200));
        // A content height of 1000 in a 200-point frame leaves 800 points of travel, so the offset
        // of 30 is an ordinary scrolled position.
        scroll->setContentSize({200, 1000});
        scroll->setContentOffset({0, 30});
        child = make<UIView>(CGRectMake(3, 4, 50, 60));
        root->addSubview(scroll);
        scroll->addSubview(child);
    }
    Ref<UIView> root, child;
    Ref<UIScrollView> scroll;
};

// The x sum is 10 + 5 + 3 = 18 and the y sum 20 + 5 + 4 = 29. The screenView variants also take
// off the scroll offset, so y becomes 29 - 30 = -1, and for the scroll view itself 20 + 5 - 30 =
// -5.
TEST_F(GeometryTest, ScreenPositionsSumOriginsToTheTopLessScrollOffsets) {
    EXPECT_EQ(UIView_Basic::screenX(child), 18);
    EXPECT_EQ(UIView_Basic::screenY(child), 29);
    EXPECT_EQ(UIView_Basic::screenViewX(child), 18);
    EXPECT_EQ(UIView_Basic::screenViewY(child), -1);
    EXPECT_EQ(UIView_Basic::screenViewY(scroll), -5);  // its own offset counts
    EXPECT_EQ(UIView_Basic::screenFrame(child), CGRectMake(18, -1, 50, 60));
    // With no superview the sum is the view's own origin.
    EXPECT_EQ(UIView_Basic::screenX(make<UIView>(CGRectMake(7, 8, 1, 1))), 7);

    auto stranger = make<UIView>(CGRectMake(100, 100, 10, 10));
    struct Case {
        const char* name;
        Ref<UIView> from;
        CGPoint expected;
    };
    // Origins are added from the child upwards until the given view is met: the root gives 3 + 5 =
    // 8 and 4 + 5 = 9, with the scroll offset left in. A stranger or nil is never met, so the sum
    // runs to the top and equals the screen position (18, 29).
    for (const Case& c : {Case{"itself", child, {0, 0}}, Case{"parent", scroll, {3, 4}}, Case{"root", root, {8, 9}},
                          Case{"not an ancestor", stranger, {18, 29}}, Case{"nil", nullptr, {18, 29}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UIView_Basic::offsetFromView(child, c.from), c.expected);
    }
}

// The steps build on one another: the expected frame of one is the starting frame of the next, so
// their order matters.
TEST_F(GeometryTest, SettersChangeOnlyTheirQuantity) {
    auto v = make<UIView>(CGRectMake(10, 20, 30, 40));
    // The value is the right edge to reach, and the view moves instead of growing: x = 10 - 30 =
    // -20. The bottom edge works alike below: y = 100 - 40 = 60.
    UIView_Basic::setCurrent_x_w(v, 10);
    EXPECT_EQ(v->frame(), CGRectMake(-20, 20, 30, 40));
    UIView_Basic::setCurrent_y_h(v, 100);
    EXPECT_EQ(v->frame(), CGRectMake(-20, 60, 30, 40));
    UIView_Basic::setCenterX(v, 0);
    EXPECT_EQ(v->frame(), CGRectMake(-15, 60, 30, 40));
    // Width grows to the right from a fixed x of -15, so the centre moves from 0 to 10.
    UIView_Extension::setWidth(v, 50);
    EXPECT_EQ(v->frame(), CGRectMake(-15, 60, 50, 40));
    EXPECT_EQ(UIView_Extension::x(v), UIView_Basic::current_x(v));
    // The inner centre is in the view's own coordinates, half of 50 x 40, whatever its origin.
    EXPECT_EQ(UIView_Basic::current_innerCenter(v), CGPointMake(25, 20));

    // In landscape the helpers swap the axes: the 50 x 40 view reports its height as width, and
    // the centre (1, 2) is stored as (2, 1).
    UIApplication::sharedApplication()->setStatusBarOrientation(UIInterfaceOrientationLandscapeRight);
    EXPECT_EQ(UIView_Basic::orientationWidth(v), 40);
    UIView_Basic::setOrientationCenter(v, {1, 2});
    EXPECT_EQ(v->center(), CGPointMake(2, 1));
    // The orientation belongs to the shared application object, so it is put back to portrait
    // before the last check.
    UIApplication::sharedApplication()->setStatusBarOrientation(UIInterfaceOrientationPortrait);
    EXPECT_EQ(UIView_Basic::orientationWidth(v), 50);
}

TEST_F(GeometryTest, HierarchySearches) {
    // a (an image view) holds a deep label; b, a later direct subview, is a label too.
    auto top = make<UIView>();
    auto a = make<UIImageView>();
    auto b = make<UILabel>(), deep = make<UILabel>();
    top->addSubview(a);
    top->addSubview(b);
    a->addSubview(deep);
    // The search goes depth first in subview order, so the label inside the first subview wins
    // over the direct label after it.
    EXPECT_EQ(UIView_Basic::descendantOrSelfWithClass<UILabel>(top), deep);  // earlier subview, deeper
    EXPECT_EQ(UIView_Basic::descendantOrSelfWithClass<UIView>(top), top);
    EXPECT_EQ(UIView_Basic::descendantOrSelfWithClass<UIButton>(top), nullptr);
    EXPECT_EQ(UIView_Basic::ancestorOrSelfWithClass<UIImageView>(deep), a);
    EXPECT_EQ(UIView_Basic::ancestorOrSelfWithClass<UIButton>(deep), nullptr);
    EXPECT_TRUE(UIView_Basic::subViewsContaionWithClass<UIImageView>(top));
    // The image view takes its deep label along, leaving the top view with one label and no image
    // view before the nested case is built.
    a->removeFromSuperview();
    top->addSubview(make<UIView>());
    top->subviews().back()->addSubview(make<UIImageView>());
    EXPECT_FALSE(UIView_Basic::subViewsContaionWithClass<UIImageView>(top));  // deeper only

    UIView_Basic::removeAllSubviews(top);
    EXPECT_TRUE(top->subviews().empty());
    // A second call on an already empty view must be harmless.
    UIView_Basic::removeAllSubviews(top);
    EXPECT_TRUE(top->subviews().empty());
}

// The search skips the view it is given, so a controller's root view reports the controller that
// encloses it, or null when it has no superview. A view inside it reports the controller itself.
TEST_F(GeometryTest, ViewControllerStartsAtTheSuperview) {
    auto parent = make<UIViewController>(), childController = make<UIViewController>();
    EXPECT_EQ(UIView_Basic::viewController(childController->view()), nullptr);
    parent->view()->addSubview(childController->view());
    EXPECT_EQ(UIView_Basic::viewController(childController->view()), parent);
    auto inner = make<UIView>();
    childController->view()->addSubview(inner);
    EXPECT_EQ(UIView_Basic::viewController(inner), childController);
    EXPECT_EQ(UIView_Basic::viewController(make<UIView>()), nullptr);
}

// The trailing numbers are distances from the edges. At 100 x 50 the bottom line has x 10, width
// 100 - 10 - 20 = 70 and y 50 - 3 - 0.5 = 46.5; the right line has x 100 - 5 - 1 = 94 and height
// 50 - 2 - 4 = 44.
TEST_F(GeometryTest, BordersKeepTheirInsetsWhenTheViewResizes) {
    auto v = make<UIView>(CGRectMake(0, 0, 100, 50));
    UIView_Borders::addBottomBorderWithHeight(v, 0.5, UIColor::redColor(), 10, 20, 3);
    UIView_Borders::addRightBorderWithWidth(v, 1, UIColor::redColor(), 5, 2, 4);
    UIView_Borders::addTopBorderWithHeight(v, 2, UIColor::redColor());
    UIView_Borders::addVerMiddleLineWithWidth(v, 0.5, UIColor::redColor());
    // The checks below index the subviews in the order the lines were added, so a wrong count has
    // to stop the test here.
    ASSERT_EQ(v->subviews().size(), 4u);
    EXPECT_TRUE(v->subviews()[0]->backgroundColor()->isEqual(UIColor::redColor()));
    struct Case {
        CGSize size;
        CGRect bottom, right, top, middle;
    };
    // The middle line is centred on the height: (50 - 0.5) / 2 = 24.75, then (80 - 0.5) / 2 =
    // 39.75.
    for (const Case& c : {Case{{100, 50}, {10, 46.5, 70, 0.5}, {94, 2, 1, 44}, {0, 0, 100, 2}, {0, 24.75, 100, 0.5}},
                          Case{{200, 80}, {10, 76.5, 170, 0.5}, {194, 2, 1, 74}, {0, 0, 200, 2}, {0, 39.75, 200, 0.5}}}) {
        SCOPED_TRACE(c.size.width);
        v->setFrame({{0, 0}, c.size});
        v->layoutIfNeeded();
        EXPECT_EQ(v->subviews()[0]->frame(), c.bottom);
        EXPECT_EQ(v->subviews()[1]->frame(), c.right);
        EXPECT_EQ(v->subviews()[2]->frame(), c.top);
        EXPECT_EQ(v->subviews()[3]->frame(), c.middle);
    }
}

TEST_F(GeometryTest, LinesAreUnattachedViews) {
    auto line = UIView_line::graylineWithWidth(320);
    EXPECT_EQ(line->frame(), CGRectMake(0, 0, 320, 0.5));
    EXPECT_EQ(line->superview(), nullptr);
    EXPECT_TRUE(line->backgroundColor()->isEqual(UIColor::colorWithRed(229 / 255.0, 229 / 255.0, 229 / 255.0, 1)));
    EXPECT_EQ(UIView_line::lineWithColor(UIColor::blackColor(), CGSize{3, 4})->frame(), CGRectMake(0, 0, 3, 4));
}

// The view answers for itself even where a button lies under the point, and also for a point
// outside its bounds.
TEST_F(GeometryTest, TouchViewTakesEveryTouch) {
    auto touch = make<UITouchView>(CGRectMake(0, 0, 100, 100));
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(0, 0, 50, 50));
    touch->addSubview(button);
    EXPECT_EQ(touch->hitTest({10, 10}, nullptr), touch);
    EXPECT_EQ(touch->hitTest({500, -3}, nullptr), touch);
}

class ButtonExtTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRectMake(0, 0, 120, 80));
        button->setImage(UIImage::imageNamed("icon_for_stacking"), UIControlStateNormal);
        button->setTitle("老师", UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    }
    // Insets move the image at the next layout, so layout is forced before the frame is read.
    CGRect image() {
        button->layoutIfNeeded();
        return button->imageView()->frame();
    }
    CGRect title() {
        button->layoutIfNeeded();
        return button->titleLabel()->frame();
    }
    Ref<UIButton> button;
};

TEST_F(ButtonExtTest, ImageAfterTitleKeepsTheSpacing) {
    UIButton_UIButtonExt::rightAlignButtonImage(button, 8);
    EXPECT_DOUBLE_EQ(CGRectGetMinX(image()) - CGRectGetMaxX(title()), 8);
    // Insets left by the first helper would hide what the second one does, so they are cleared in
    // between.
    UIButton_UIButtonExt::resetCenterImageAndTitle(button);
    UIButton_UIButtonExt::titleBeforeImage(button, 8);
    EXPECT_DOUBLE_EQ(CGRectGetMinX(image()) - CGRectGetMaxX(title()), 8);
    UIButton_UIButtonExt::resetCenterImageAndTitle(button);
    EXPECT_EQ(button->titleEdgeInsets, UIEdgeInsetsZero);
    EXPECT_EQ(button->imageEdgeInsets, UIEdgeInsetsZero);
}

// A Chinese glyph is as wide as the font size and a Latin letter half of it: 2 × 13 = 26, 13 / 2 =
// 6.5 and 15 / 2 = 7.5.
TEST_F(ButtonExtTest, TextMeasuresAreUnrounded) {
    EXPECT_FLOAT_EQ(UIButton_UIButtonExt::buttonLength(button), 26);
    EXPECT_FLOAT_EQ(UIButton_UIButtonExt::buttonLength(button, "a"), 6.5f);
    EXPECT_FLOAT_EQ(UIButton_UIButtonExt::buttonLength(button, "a", UIFont::systemFontOfSize(15)), 7.5f);
    // 120 pt holds nine 13-pt glyphs a line: eleven glyphs take two lines.
    float line = UIButton_UIButtonExt::buttonHeight(button);
    // A height of zero would let the doubled comparison below pass without meaning.
    EXPECT_GT(line, 0);
    EXPECT_FLOAT_EQ(UIButton_UIButtonExt::buttonHeight(button, "老师老师老师老师老师老", UIFont::systemFontOfSize(13)), 2 * line);
}
}  // namespace
