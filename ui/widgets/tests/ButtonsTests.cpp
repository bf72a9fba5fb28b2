// The small buttons: the number badge of TapBtn, the floating button's one animation per
// change, and the side-by-side, stacked and list-row layouts.

#include <gtest/gtest.h>

#include "platform/uikit/UIScreen.h"
#include "platform/uikit/animation/UIViewAnimationRecorder.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/controls/CenterImageAndTextBtn.h"
#include "ui/widgets/controls/FlowButton.h"
#include "ui/widgets/controls/ImageAddTextButton.h"
#include "ui/widgets/controls/ListCellButton.h"
#include "ui/widgets/controls/TapBtn.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

// Fixed-advance text lets the expected widths be worked out from the characters and the font size.
class ButtonsTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
    }
};

TEST_F(ButtonsTest, TapBtnBadgeStepsItsWidthAndCapsItsTextAtMaxNumber) {
    struct Case {
        long number;
        long maxNumber;
        bool shown;
        CGSize size;
        std::string text;
    };
    // The width steps with the number, 16 for one digit, 22 for two and 24 for three, and not with
    // the text: 5 capped at 3 shows "3+" yet stays 16 wide, and 12 capped at 9 shows "9+" at 22.
    // At zero or below the badge is hidden and 22 wide.
    for (const Case& c :
         {Case{0, 99, false, {22, 16}, ""}, Case{-3, 99, false, {22, 16}, ""}, Case{1, 99, true, {16, 16}, "1"},
          Case{5, 99, true, {16, 16}, "5"}, Case{9, 99, true, {16, 16}, "9"}, Case{10, 99, true, {22, 16}, "10"},
          Case{42, 99, true, {22, 16}, "42"}, Case{99, 99, true, {22, 16}, "99"}, Case{100, 99, true, {24, 16}, "99+"},
          Case{12, 9, true, {22, 16}, "9+"}, Case{5, 3, true, {16, 16}, "3+"}, Case{250, 500, true, {24, 16}, "250"}}) {
        SCOPED_TRACE(testing::Message() << c.number << " / " << c.maxNumber);
        auto button = make<TapBtn>(CGRectMake(0, 0, 125, 55));
        EXPECT_EQ(button->number(), 0);
        EXPECT_EQ(button->maxNumber(), 99);
        button->nameLabel->setText("订单");
        button->setMaxNumber(c.maxNumber);
        button->setNumber(c.number);
        EXPECT_TRUE(button->needsLayout());
        button->layoutIfNeeded();
        // From left to right the pieces add up: icon 15 to 42, a gap of 7, name 49 to 81, and the
        // badge directly after it. Vertically they are set from the middle, 27.5: icon at 14.5,
        // name at 18.5, badge at 19.5.
        EXPECT_EQ(button->iconImageView->frame(), CGRectMake(15, 55.0 / 2 - 13, 27, 27));
        EXPECT_EQ(button->iconImageView->imageView->contentMode, UIViewContentModeScaleAspectFill);
        // The name is measured in 16 points: two CJK glyphs, 32 points.
        EXPECT_EQ(button->nameLabel->frame(), CGRectMake(49, 55.0 / 2 - 9, 32, 18));
        auto badge = button->badgeLabel();
        EXPECT_EQ(badge->isHidden(), !c.shown);
        EXPECT_EQ(badge->frame().origin, CGPointMake(81, 55.0 / 2 - 8));
        EXPECT_EQ(badge->frame().size, c.size);
        if (c.shown) {
            EXPECT_EQ(badge->text(), c.text);
        }
    }
}

TEST_F(ButtonsTest, TapBtnIsBuiltWithAGreyNameAndAHiddenOrangeBadge) {
    auto button = make<TapBtn>(CGRectMake(0, 0, 100, 55));
    // These are the frames from construction, read before any layout. Layout later moves the
    // pieces, cuts the badge from 22 to 16 points high and switches the icon from fit to fill.
    EXPECT_EQ(button->iconImageView->frame(), CGRectMake(0, 0, 27, 27));
    EXPECT_EQ(button->iconImageView->imageView->contentMode, UIViewContentModeScaleAspectFit);
    EXPECT_EQ(button->iconImageView->defaultImageView->contentMode, UIViewContentModeScaleAspectFit);
    EXPECT_EQ(button->nameLabel->frame(), CGRectMake(34, 0, 80, 16));
    EXPECT_EQ(button->nameLabel->font()->pointSize(), 13);
    EXPECT_TRUE(UIColorEqual(button->nameLabel->textColor, UIColor_VXCommon::vx_grey_500()));
    auto badge = button->badgeLabel();
    EXPECT_EQ(badge->frame(), CGRectMake(119, 0, 22, 22));
    EXPECT_TRUE(badge->isHidden());
    EXPECT_EQ(badge->layer()->cornerRadius, 8);
    EXPECT_TRUE(UIColorEqual(badge->backgroundColor(), UIColor::colorWithRed(1, 0.5, 0, 1)));
    // The number shown after a drop to zero hides again.
    button->setNumber(3);
    button->layoutIfNeeded();
    button->setNumber(0);
    button->layoutIfNeeded();
    EXPECT_TRUE(badge->isHidden());
}

TEST_F(ButtonsTest, BackToTopButtonFollowsItsList) {
    auto button = FlowButton::backToTopButton(CGRectMake(0, 0, 375, 600));
    // The button waits at y 600, just below the 600-point area, with a margin of 15 on the right:
    // 375 - 44 - 15 = 316.
    EXPECT_EQ(button->frame(), CGRectMake(316, 600, 44, 44));
    EXPECT_TRUE(button->backgroundImageForState(UIControlStateNormal));
    auto list = make<UIScrollView>(CGRectMake(0, 0, 375, 500));
    list->setContentSize({375, 3000});
    struct Step {
        double offset;
        bool shown;
    };
    // Past one list height it shows; it stays until the list is back near its top.
    for (const Step& s :
         {Step{400, false}, Step{501, true}, Step{200, true}, Step{40, true}, Step{39, false}, Step{501, true}, Step{0, true}}) {
        // One button takes the steps in order, so the answer depends on history: offset 200 counts
        // as shown because 501 came before it. The list is 500 high, so 501 is past it; on the way
        // back 40 keeps the button, 39 hides it, and exactly 0 leaves the state as it was.
        list->setContentOffset({0, s.offset});
        button->followScrollOf(list);
        EXPECT_EQ(button->isShow, s.shown) << s.offset;
    }
    // With a top inset of 20 the top of the list is offset -20 and not 0. Bouncing is switched off
    // first so that the check can see the call turn it on.
    list->setContentInset({20, 0, 0, 0});
    list->bounces = false;
    FlowButton::scrollListToTop(list);
    EXPECT_EQ(list->contentOffset().y, -20);
    EXPECT_TRUE(list->bounces);
}

TEST_F(ButtonsTest, FlowButtonStartsOneAnimationPerChangeOfState) {
    auto recorder = UIViewAnimationRecorder::shared();
    auto button = make<FlowButton>(CGRectMake(316, 667, 44, 44));
    EXPECT_FALSE(button->isShow);
    // 59 is the 44-point height plus 15, so showing lifts the button from y 667 to 608.
    EXPECT_EQ(button->transformY, -59);
    button->hideFlowButton();
    EXPECT_TRUE(recorder->recordsFor(button).empty());

    button->showFlowButton();
    // The second show finds the button already shown and adds no record, so a caller can repeat
    // the call without restarting the spring.
    button->showFlowButton();
    auto shows = recorder->recordsFor(button, "transform");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]->kind, "spring");
    EXPECT_EQ(shows[0]->duration, 0.8);
    EXPECT_EQ(shows[0]->damping, 0.5);
    EXPECT_EQ(shows[0]->velocity, 0);
    EXPECT_TRUE(button->isShow);
    EXPECT_EQ(button->transform().ty, -59);

    button->hideFlowButton();
    button->hideFlowButton();
    auto all = recorder->recordsFor(button, "transform");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->kind, "animate");
    EXPECT_EQ(all[1]->duration, 0.3);
    EXPECT_TRUE(CGAffineTransformIsIdentity(button->transform()));

    // A new distance is read by the next show; setIsShow only stores.
    button->setTransformY(-103);
    button->showFlowButton();
    EXPECT_EQ(button->transform().ty, -103);
    // The flag changes but the button stays lifted, and the count below stays at 3: show, hide,
    // show.
    button->setIsShow(false);
    EXPECT_EQ(button->transform().ty, -103);
    EXPECT_EQ(recorder->recordsFor(button, "transform").size(), 3u);
}

TEST_F(ButtonsTest, ImageAndTextSitAsACentredPairOneAndAHalfPointsRightOfCentre) {
    struct Case {
        std::string text;
        CGFloat t;  // 12-point fixed advance
    };
    for (const Case& c : {Case{"回拨", 24}, Case{"", 0}, Case{"Call 400", 48}}) {
        SCOPED_TRACE(c.text);
        auto button = make<ImageAddTextButton>(CGRectMake(0, 0, 120, 40));
        EXPECT_EQ(button->iconView()->frame(), CGRectMake(0, 0, 20, 20));
        EXPECT_EQ(button->textView()->frame(), CGRectMake(23, 13, 20, 15));
        button->setImage(UIImage::imageNamed("ic_arrow_gray.png"), c.text);
        // The 3-point gap is left out of the centring, which gives the shift in the test's name.
        // With "回拨" the icon starts at (120 - 20 - 24) / 2 = 38 and the text runs from 61 to 85,
        // so the pair's middle is 61.5 against 60.
        const CGFloat iconX = (120 - 20 - c.t) / 2;
        EXPECT_EQ(button->iconView()->frame(), CGRectMake(iconX, 10, 20, 20));
        EXPECT_EQ(button->textView()->frame(), CGRectMake(iconX + 23, 13, c.t, 15));
        EXPECT_EQ(button->textView()->text(), c.text);
        // A new frame re-centres the pair.
        button->setFrame(CGRectMake(10, 10, 200, 60));
        EXPECT_EQ(button->iconView()->frame(), CGRectMake((200 - 20 - c.t) / 2, 20, 20, 20));
        EXPECT_EQ(button->textView()->frame().origin.y, 23);
    }
}

TEST_F(ButtonsTest, ListRowButtonPlacesTitleArrowAndAOnePixelHairline) {
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    for (const std::optional<std::string>& title : {std::optional<std::string>("我的银行卡"), std::optional<std::string>()}) {
        SCOPED_TRACE(title.value_or("(no title)"));
        auto row =
            title ? make<ListCellButton>(CGRectMake(0, 0, 320, 50), *title) : make<ListCellButton>(CGRectMake(0, 0, 320, 50));
        row->layoutIfNeeded();
        EXPECT_EQ(row->title2Label->text(), title.value_or(""));
        EXPECT_EQ(row->title2Label->frame(), CGRectMake(10, 0, 290, 50));
        EXPECT_FALSE(row->title2Label->userInteractionEnabled);
        EXPECT_TRUE(UIColorEqual(row->title2Label->textColor, UIColor::colorWithWhite(0.4, 1)));
        // The arrow ends at 310, 10 points short of the row's right edge, while the hairline
        // starts level with the title at 10 and runs on to the edge at 320.
        EXPECT_EQ(row->arrowImageView->frame(), CGRectMake(304, 0, 6, 50));
        EXPECT_TRUE(row->arrowImageView->image());
        EXPECT_EQ(row->lineView()->superview(), row);
        EXPECT_EQ(row->lineView()->frame(), CGRectMake(10, 50 - pixel, 310, pixel));
    }
}

TEST_F(ButtonsTest, StackedButtonPutsTheImageAtTheTopAndTheTitleFivePointsBelow) {
    auto button = make<CenterImageAndTextBtn>(CGRectMake(0, 0, 80, 70));
    button->setImage(UIImage::imageNamed("ic_arrow_gray.png"), UIControlStateNormal);
    button->setTitle("全部课程", UIControlStateNormal);
    button->layoutIfNeeded();
    // The size is read from the laid-out view, so the checks hold for whatever size the picture
    // has: its middle is at 40, half the button's width, and the title starts 5 points below its
    // bottom edge.
    const CGSize image = button->imageView()->frame().size;
    EXPECT_EQ(button->imageView()->center(), CGPointMake(40, image.height / 2));
    const CGRect title = button->titleLabel()->frame();
    EXPECT_EQ(title.origin, CGPointMake(0, image.height + 5));
    EXPECT_EQ(title.size.width, 80);
    EXPECT_EQ(button->titleLabel()->textAlignment, NSTextAlignmentCenter);
}

}  // namespace
