// Constraint layout: the builder's relations as a table of layouts with the exact frames
// they must give, priorities, intrinsic sizes, and removal.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/PlatformTest.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/layout/LayoutSolver.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"

namespace {

using namespace Constraints;

// Lets a test choose the content size. By default neither axis has one, so constraints alone
// decide the frame.
class SizedView : public UIView {
public:
    using UIView::UIView;
    // A plain field: assigning it does not ask for a new layout, so a test that changes it after a
    // pass must call setNeedsLayout itself.
    CGSize intrinsic{UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    CGSize intrinsicContentSize() override { return intrinsic; }
};

class ConstraintTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        build();
    }
    // Makes new views so that no constraint survives from the case before. The odd starting frames
    // of a and b make it easy to see whether layout has moved a view.
    void build() {
        root = make<UIView>(CGRectMake(0, 0, 320, 480));
        a = make<SizedView>(CGRectMake(1, 2, 3, 4));
        b = make<SizedView>(CGRectMake(5, 6, 7, 8));
        root->addSubview(a);
        root->addSubview(b);
    }

public:
    Ref<UIView> root;
    Ref<SizedView> a, b;
};

TEST_F(ConstraintTest, BuilderRelationsGiveExactFrames) {
    struct Case {
        const char* name;
        std::function<void(ConstraintTest&)> build;
        CGRect frameA;
        CGRect frameB;
    };
    // The frame build() gives b, and the two must be kept the same. In the cases that expect it b
    // has no constraints, so solving for its sibling must leave it alone.
    const CGRect untouched = CGRectMake(5, 6, 7, 8);
    // Insets run top, left, bottom, right: the first case leaves 320 - 20 - 40 = 260 of width and
    // 480 - 10 - 30 = 440 of height.
    std::vector<Case> cases{
        {"four edges with insets", [](ConstraintTest& t) { pinEdgesToSuperview(t.a, UIEdgeInsetsMake(10, 20, 30, 40)); },
         CGRectMake(20, 10, 260, 440), untouched},
        {"top-left pin and fixed size",
         [](ConstraintTest& t) {
             pinEdgeToSuperview(t.a, NSLayoutAttributeTop, 15);
             pinEdgeToSuperview(t.a, NSLayoutAttributeLeading, 12);
             setSize(t.a, CGSizeMake(100, 50));
         },
         CGRectMake(12, 15, 100, 50), untouched},
        {"bottom-right pin counts inwards",
         [](ConstraintTest& t) {
             // A positive inset at the bottom or trailing edge moves the view inwards: x is 320 -
             // 10 - 100 = 210 and y is 480 - 10 - 50 = 420.
             pinEdgeToSuperview(t.a, NSLayoutAttributeBottom, 10);
             pinEdgeToSuperview(t.a, NSLayoutAttributeTrailing, 10);
             setSize(t.a, CGSizeMake(100, 50));
         },
         CGRectMake(210, 420, 100, 50), untouched},
        {"centred on both axes",
         [](ConstraintTest& t) {
             // Odd sizes give half points, (320 - 101) / 2 = 109.5, and these must come out
             // without rounding.
             centerInSuperview(t.a);
             setSize(t.a, CGSizeMake(101, 51));
         },
         CGRectMake(109.5, 214.5, 101, 51), untouched},
        {"centred with an offset",
         [](ConstraintTest& t) {
             // The offset moves the centre from 160 to 140, so the left edge is at 140 - 50 = 90.
             centerInSuperview(t.a, NSLayoutAttributeCenterX, -20);
             pinEdgeToSuperview(t.a, NSLayoutAttributeTop, 0);
             setSize(t.a, CGSizeMake(100, 10));
         },
         CGRectMake(90, 0, 100, 10), untouched},
        {"edge to another view's edge",
         [](ConstraintTest& t) {
             // The bottom inset of 400 leaves a 80 high; b starts 8 below that, at 88, and its
             // side insets leave 320 - 32 = 288.
             pinEdgesToSuperview(t.a, UIEdgeInsetsMake(0, 0, 400, 0));
             pinEdgeToEdgeOfView(t.b, NSLayoutAttributeTop, t.a, NSLayoutAttributeBottom, 8);
             pinEdgeToSuperview(t.b, NSLayoutAttributeLeft, 16);
             pinEdgeToSuperview(t.b, NSLayoutAttributeRight, 16);
             setHeight(t.b, 30);
         },
         CGRectMake(0, 0, 320, 80), CGRectMake(16, 88, 288, 30)},
        {"side by side",
         [](ConstraintTest& t) {
             pinEdgeToSuperview(t.a, NSLayoutAttributeLeft, 10);
             pinEdgeToSuperview(t.a, NSLayoutAttributeTop, 10);
             setSize(t.a, CGSizeMake(40, 40));
             // Here b has no width of its own: it runs from 10 + 40 + 5 = 55 to 320 - 10 = 310,
             // which is 255, and borrows its height from a.
             pinEdgeToEdgeOfView(t.b, NSLayoutAttributeLeft, t.a, NSLayoutAttributeRight, 5);
             pinEdgeToEdgeOfView(t.b, NSLayoutAttributeTop, t.a, NSLayoutAttributeTop, 0);
             pinEdgeToSuperview(t.b, NSLayoutAttributeRight, 10);
             pinEdgeToEdgeOfView(t.b, NSLayoutAttributeHeight, t.a, NSLayoutAttributeHeight, 0);
         },
         CGRectMake(10, 10, 40, 40), CGRectMake(55, 10, 255, 40)},
        {"at least an inset: free when the content is small",
         [](ConstraintTest& t) {
             // The right edge may go as far as 310 but the content ends at 110, so the inequality
             // holds with room left and the width stays 100.
             t.a->intrinsic = CGSizeMake(100, 20);
             pinEdgeToSuperview(t.a, NSLayoutAttributeLeft, 10);
             pinEdgeToSuperviewAtLeast(t.a, NSLayoutAttributeRight, 10);
             pinEdgeToSuperview(t.a, NSLayoutAttributeTop, 0);
         },
         CGRectMake(10, 0, 100, 20), untouched},
        {"at least an inset: the content is cut to it",
         [](ConstraintTest& t) {
             // The content would reach 410. The required inequality is stronger than the default
             // resistance to compression, so the width is cut to 310 - 10 = 300.
             t.a->intrinsic = CGSizeMake(400, 20);
             pinEdgeToSuperview(t.a, NSLayoutAttributeLeft, 10);
             pinEdgeToSuperviewAtLeast(t.a, NSLayoutAttributeRight, 10);
             pinEdgeToSuperview(t.a, NSLayoutAttributeTop, 0);
         },
         CGRectMake(10, 0, 300, 20), untouched},
        {"half the width",
         [](ConstraintTest& t) {
             pinEdgesToSuperview(t.b);
             // These constraints are made directly and not by the pin helpers, so the flag is
             // cleared by hand; in UIKit the view's old frame would otherwise count as constraints
             // too.
             t.a->translatesAutoresizingMaskIntoConstraints = false;
             // The values depend on one another: the width is half of 320, the height a quarter of
             // that width, 40, and the bottom follows b, which fills the root. That puts a at
             // (160, 440).
             NSLayoutConstraint::activateConstraints(
                 {NSLayoutConstraint::constraintWithItem(t.a, NSLayoutAttributeWidth, NSLayoutRelationEqual, t.root,
                                                         NSLayoutAttributeWidth, 0.5, 0),
                  NSLayoutConstraint::constraintWithItem(t.a, NSLayoutAttributeHeight, NSLayoutRelationEqual, t.a,
                                                         NSLayoutAttributeWidth, 0.25, 0),
                  NSLayoutConstraint::constraintWithItem(t.a, NSLayoutAttributeTrailing, NSLayoutRelationEqual, t.root,
                                                         NSLayoutAttributeTrailing, 1, 0),
                  NSLayoutConstraint::constraintWithItem(t.a, NSLayoutAttributeBottom, NSLayoutRelationEqual, t.b,
                                                         NSLayoutAttributeBottom, 1, 0)});
         },
         CGRectMake(160, 440, 160, 40), CGRectMake(0, 0, 320, 480)},
    };
    for (const auto& c : cases) {
        // The fixture's build() must run first, as it replaces the views; the case's own build
        // then adds constraints to the new ones.
        build();
        c.build(*this);
        root->layoutIfNeeded();
        EXPECT_EQ(a->frame(), c.frameA) << c.name << ": " << NSStringFromCGRect(a->frame());
        EXPECT_EQ(b->frame(), c.frameB) << c.name << ": " << NSStringFromCGRect(b->frame());
    }
}

TEST_F(ConstraintTest, TheLowerCompressionResistanceGivesWayFirst) {
    // Two labels in a row between the edges, as list cells put a name and a time.
    a->intrinsic = CGSizeMake(200, 20);
    b->intrinsic = CGSizeMake(150, 20);
    // The margins and the gap leave 290 for contents that want 350. With its 1000 b keeps 150, and
    // a, at 250, is cut to the remaining 140.
    a->setContentCompressionResistancePriority(250, UILayoutConstraintAxisHorizontal);
    b->setContentCompressionResistancePriority(1000, UILayoutConstraintAxisHorizontal);
    pinEdgeToSuperview(a, NSLayoutAttributeLeft, 10);
    pinEdgeToEdgeOfView(b, NSLayoutAttributeLeft, a, NSLayoutAttributeRight, 10);
    pinEdgeToSuperview(b, NSLayoutAttributeRight, 10);
    pinEdgeToSuperview(a, NSLayoutAttributeTop, 0);
    pinEdgeToSuperview(b, NSLayoutAttributeTop, 0);
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame(), CGRectMake(10, 0, 140, 20));
    EXPECT_EQ(b->frame(), CGRectMake(160, 0, 150, 20));

    // Room to spare: the lower hugging priority stretches.
    a->intrinsic = CGSizeMake(50, 20);
    b->intrinsic = CGSizeMake(50, 20);
    // Now the contents want 100 of the 290. Hugging at 1000 holds a at 50, so b, left at its
    // default, takes the other 240.
    a->setContentHuggingPriority(1000, UILayoutConstraintAxisHorizontal);
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame(), CGRectMake(10, 0, 50, 20));
    EXPECT_EQ(b->frame(), CGRectMake(70, 0, 240, 20));
}

TEST_F(ConstraintTest, ConstantsChangeInTheNextPassAndRemovingAllFreesTheViewAndItsSubviews) {
    auto inner = make<UIView>(CGRectMake(0, 0, 1, 1));
    a->addSubview(inner);
    auto top = pinEdgeToSuperview(a, NSLayoutAttributeTop, 10);
    pinEdgeToSuperview(a, NSLayoutAttributeLeft, 10);
    setSize(a, CGSizeMake(50, 50));
    // A second level of constraints, solved by the same call on the root: inner gets 50 - 5 - 5 =
    // 40 each way.
    pinEdgesToSuperview(inner, UIEdgeInsetsMake(5, 5, 5, 5));
    root->layoutIfNeeded();
    EXPECT_EQ(inner->frame(), CGRectMake(5, 5, 40, 40));
    // No setNeedsLayout follows, so changing the constant has to ask for the new pass by itself.
    top->setConstant(30);
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame(), CGRectMake(10, 30, 50, 50));

    // The pins of a to its superview are looked for on the root, and those of inner on a, so both
    // lists must end empty. The reference kept in top shows that a removed constraint is also
    // inactive.
    removeAllConstraints(a);
    EXPECT_TRUE(root->constraints().empty());
    EXPECT_TRUE(a->constraints().empty());
    EXPECT_FALSE(top->isActive());
    // Differs from the solved frame in place and size, so a constraint left behind would show
    // after the next pass.
    a->setFrame(CGRectMake(0, 0, 70, 70));
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame(), CGRectMake(0, 0, 70, 70));  // the solver no longer moves it
}

TEST_F(ConstraintTest, ContradictingRequiredConstraintsAreReportedAndTheFirstWins) {
    setWidth(a, 100);
    // Both widths are required and cannot hold together; the one added first is kept, so the order
    // of these calls decides the result.
    auto second = setWidth(a, 120);
    pinEdgeToSuperview(a, NSLayoutAttributeLeft, 0);
    pinEdgeToSuperview(a, NSLayoutAttributeTop, 0);
    setHeight(a, 10);
    // Called directly instead of through layoutIfNeeded because it returns the constraints it
    // could not meet.
    auto broken = NSLayoutConstraint::solveSubviewsOf(*root);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], second);
    EXPECT_EQ(a->frame().size.width, 100);
}

TEST(LayoutSolverTest, AnInequalityHeldEarlyYieldsToAStrongerOne) {
    using R = LayoutSolver::Relation;
    LayoutSolver s;
    int x = s.addVariable(0);
    // A constraint lists its terms as variable and factor, then the relation, the constant, the
    // priority and a name; this one reads 1 * x >= 10.
    s.add({{{x, 1}}, R::GreaterThanOrEqual, 10, 1000, "a"});
    s.add({{{x, 1}}, R::Equal, 5, 500, "b"});
    // The wish for 5 at priority 500 pulls x down against the bound of 10. This bound asks for
    // more, so x must be free to leave 10 and rise to 20, which still satisfies the first one.
    s.add({{{x, 1}}, R::GreaterThanOrEqual, 20, 1000, "c"});
    EXPECT_EQ(s.solve()[0], 20);
    // Missing the 5 is not a conflict, since that constraint is weaker than the required 1000.
    EXPECT_TRUE(s.conflicts().empty());
}

}  // namespace

// A button's title label centred by constraints keeps that place through the button's own
// layout, and a sibling pinned to its edge follows it.
TEST_F(ConstraintTest, AButtonsConstrainedTitleLabelKeepsItsPlaceAndCarriesASibling) {
    auto button = make<UIButton>(CGRectMake(0, 0, 120, 40));
    button->setTitle("全部", UIControlStateNormal);
    // Left alignment would put the title at x 0, so finding it in the middle proves that the
    // constraints decided and not the button's own layout.
    button->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    auto title = button->titleLabel();
    auto mark = make<UIView>(CGRectZero);
    button->addSubview(mark);
    // Only the centre is constrained; the title's width has to come from its text, which is why it
    // is compared with the intrinsic size below.
    centerInSuperview(title);
    setSize(mark, CGSizeMake(7, 4));
    pinEdgeToEdgeOfView(mark, NSLayoutAttributeLeft, title, NSLayoutAttributeRight, 5);
    pinEdgeToEdgeOfView(mark, NSLayoutAttributeCenterY, title, NSLayoutAttributeCenterY);
    button->layoutIfNeeded();
    const CGSize size = title->intrinsicContentSize();
    EXPECT_DOUBLE_EQ(CGRectGetMidX(title->frame()), 60);
    EXPECT_DOUBLE_EQ(CGRectGetMidY(title->frame()), 20);
    EXPECT_DOUBLE_EQ(title->frame().size.width, size.width);
    EXPECT_DOUBLE_EQ(mark->frame().origin.x, CGRectGetMaxX(title->frame()) + 5);
    EXPECT_DOUBLE_EQ(CGRectGetMidY(mark->frame()), 20);
    // An unconstrained title label is still placed by the button (left-aligned here).
    auto plain = make<UIButton>(CGRectMake(0, 0, 120, 40));
    plain->setTitle("全部", UIControlStateNormal);
    plain->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    plain->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(plain->titleLabel()->frame().origin.x, 0);
}

// A turned view is sized and centred by its constraints; its transform stays.
TEST_F(ConstraintTest, ATransformedViewGetsItsSizeAndCentreAndKeepsItsTransform) {
    // Set before the transform, because on a turned view the frame is worked out through the
    // transform.
    a->setFrame(CGRectZero);
    a->setTransform(CGAffineTransformMakeRotation(M_PI));
    setSize(a, CGSizeMake(7, 4));
    pinEdgeToSuperview(a, NSLayoutAttributeLeft, 20);
    pinEdgeToSuperview(a, NSLayoutAttributeTop, 30);
    root->layoutIfNeeded();
    EXPECT_EQ(a->bounds().size, CGSizeMake(7, 4));
    // Half of the size is added to the pins: 20 + 3.5 and 30 + 2. A half turn leaves the box the
    // view covers in the same place.
    EXPECT_EQ(a->center(), CGPointMake(23.5, 32));
    EXPECT_FALSE(CGAffineTransformIsIdentity(a->transform()));
    // The sine of M_PI is not exactly zero in floating point, so a frame worked out through the
    // rotation can be off by a tiny amount, unlike the bounds and the centre.
    EXPECT_NEAR(a->frame().origin.x, 20, 1e-9);
    EXPECT_NEAR(a->frame().size.width, 7, 1e-9);
}

// The fitting size solves the view's own size with its constrained subviews and moves nothing.
TEST_F(ConstraintTest, FittingSizesFollowTheSubviewsConstraintsAtTheTargetsPriorities) {
    a->intrinsic = CGSizeMake(120, 30);
    // The content and its insets need 15 + 120 + 15 = 150 by 5 + 30 + 5 = 40. At the fitting
    // priority the target is weaker than the content's hugging and resistance, so even the
    // expanded target gives this size; only a required width of 320 overrides it.
    pinEdgesToSuperview(a, UIEdgeInsetsMake(5, 15, 5, 15));
    const CGRect before = a->frame();
    struct Case {
        const char* name;
        CGSize target;
        float horizontal;
        CGSize fitting;
    } cases[] = {
        {"compressed", UILayoutFittingCompressedSize, UILayoutPriorityFittingSizeLevel, {150, 40}},
        {"expanded: the subview hugs its content", UILayoutFittingExpandedSize, UILayoutPriorityFittingSizeLevel, {150, 40}},
        {"at a required width", {320, 0}, UILayoutPriorityRequired, {320, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(root->systemLayoutSizeFittingSize(c.target, c.horizontal, UILayoutPriorityFittingSizeLevel), c.fitting);
    }
    // Still the frame from build(): measuring must not place the subview or resize the root.
    EXPECT_EQ(a->frame(), before);
    EXPECT_EQ(root->bounds().size, CGSizeMake(320, 480));

    // A fixed height between two insets, as a footer's button; a view with nothing to say gets the target.
    auto footer = make<UIView>(CGRectMake(0, 0, 10, 10));
    auto button = make<UIView>();
    footer->addSubview(button);
    pinEdgesToSuperview(button, UIEdgeInsetsMake(20, 15, 20, 15));
    // The button has no width of its own, so the compressed width is just the insets, 15 + 15 =
    // 30, while the height is 20 + 44 + 20 = 84.
    setHeight(button, 44);
    EXPECT_EQ(footer->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize), CGSizeMake(30, 84));
    EXPECT_EQ(make<UIView>()->systemLayoutSizeFittingSize({42, 7}), CGSizeMake(42, 7));
}

// A wrapping label at a narrower preferred width needs more lines, and the fitting height follows it.
TEST_F(ConstraintTest, AWrappingLabelsFittingHeightGrowsAsItsWidthShrinks) {
    auto content = make<UIView>(CGRectMake(0, 0, 320, 44));
    auto label = make<UILabel>();
    // Zero lifts the limit on lines, which the growing height depends on.
    label->setNumberOfLines(0);
    label->setText("订单号：1001\n支付失败的原因写得很长很长，一行放不下，要折成好几行才能全部显示出来");
    content->addSubview(label);
    pinEdgesToSuperview(label, UIEdgeInsetsMake(10, 15, 15, 15));
    CGFloat previous = 0;
    // The widths must go down, because each height is compared with the one before. The first,
    // 290, is the content's 320 less both side insets.
    for (CGFloat width : {290.0, 160.0, 90.0}) {
        SCOPED_TRACE(width);
        label->preferredMaxLayoutWidth = width;
        CGSize fitting = content->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize);
        // The 25 is the top inset of 10 and the bottom one of 15.
        EXPECT_EQ(fitting.height, label->sizeThatFits({width, 0}).height + 25);
        EXPECT_GT(fitting.height, previous);
        previous = fitting.height;
    }
}

// A subview sized by what it holds: its grandchild's constraints take part in the subview's own
// placement, so neither a centred box hugging its label nor a strip whose label fills it breaks
// a required constraint on the grandchild's frame from before the pass.
TEST_F(ConstraintTest, ASubviewHoldingAConstrainedLabelIsPlacedWithTheLabelsConstraints) {
    // One bar is tried with two ways of sizing the box: from its label, or from the bar and the
    // arrow.
    struct Case {
        const char* name;
        bool centred;
        CGRect box;    // in the root
        CGRect label;  // in the box
    } cases[] = {
        {"centred box hugging its label", true, CGRectMake(110, 0, 100, 36), CGRectMake(0, 11, 100, 14)},
        {"left strip up to the arrow", false, CGRectMake(0, 0, 295, 36), CGRectMake(16, 5, 279, 26)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = make<UIView>(CGRectMake(0, 0, 320, 36));
        auto arrow = make<UIView>(CGRectZero);
        auto box = make<UIView>(CGRectZero);
        auto label = make<SizedView>(CGRectZero);
        label->intrinsic = CGSizeMake(100, 14);
        bar->addSubview(box);
        bar->addSubview(arrow);
        box->addSubview(label);
        setSize(arrow, {7, 13});
        // With its size this puts the arrow at x 320 - 13 - 7 = 300 and y (36 - 13) / 2 = 11.5 in
        // both cases.
        pinEdgeToSuperview(arrow, NSLayoutAttributeRight, 13);
        centerInSuperview(arrow, NSLayoutAttributeCenterY);
        pinEdgeToSuperview(box, NSLayoutAttributeTop);
        pinEdgeToSuperview(box, NSLayoutAttributeBottom);
        if (c.centred) {
            // These only keep the box within the middle 260 points; its width comes from the
            // label's 100, which centres it at x 110. The label then sits at y (36 - 14) / 2 = 11.
            pinEdgeToSuperviewAtLeast(box, NSLayoutAttributeLeft, 30);
            pinEdgeToSuperviewAtLeast(box, NSLayoutAttributeRight, 30);
            centerInSuperview(box, NSLayoutAttributeCenterX);
            pinEdgeToSuperview(label, NSLayoutAttributeLeft);
            setHeight(label, 14);
            centerInSuperview(label, NSLayoutAttributeCenterY);
        } else {
            pinEdgeToSuperview(box, NSLayoutAttributeLeft);
            // The box ends 5 before the arrow, at 295. Its label starts at 16 and so is stretched
            // to 279, well past its content width of 100.
            pinEdgeToEdgeOfView(box, NSLayoutAttributeRight, arrow, NSLayoutAttributeLeft, -5);
            pinEdgeToSuperview(label, NSLayoutAttributeLeft, 16);
            pinEdgeToSuperview(label, NSLayoutAttributeTop, 5);
            pinEdgeToSuperview(label, NSLayoutAttributeBottom, 5);
        }
        // Closes the chain across the box in both cases: in the first it makes the box as wide as
        // the label, in the second it makes the label fill the box.
        pinEdgeToSuperview(label, NSLayoutAttributeRight);
        // Solved directly first, to see that no constraint is reported broken; the frames, the
        // label's inside the box included, are then checked after a normal layout.
        EXPECT_TRUE(NSLayoutConstraint::solveSubviewsOf(*bar).empty());
        bar->layoutIfNeeded();
        EXPECT_EQ(box->frame(), c.box);
        EXPECT_EQ(label->frame(), c.label);
        EXPECT_EQ(arrow->frame(), CGRectMake(300, 11.5, 7, 13));
    }
}
