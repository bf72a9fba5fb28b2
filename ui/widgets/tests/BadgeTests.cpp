// Badges on buttons and bar items (text pill vs dot, "0" per flag, defaults on a new label,
// bounce and shrink on the clock) and the grey number pill of table rows.

#include <gtest/gtest.h>

#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/indicators/TableViewCellBadgeView.h"
#include "ui/widgets/categories/UIBarButtonItem+Badge.h"
#include "ui/widgets/categories/UIButton+Badge.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

// Fixed-advance text makes a string's width follow from its length and font size, so the tests can
// state badge widths as plain numbers.
class BadgeTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
    }
    Ref<UIButton> button() {
        auto b = make<UIButton>(CGRectMake(0, 0, 44, 44));
        // Clipping starts switched on so the tests can see the badge turn it off; the badge
        // reaches outside the button's bounds and would otherwise be cut.
        b->setClipsToBounds(true);
        return b;
    }
    // The text's fitted height in the font: what the pill's side starts from.
    static CGFloat textHeight(const std::string& text, CGFloat size) {
        auto probe = make<UILabel>(CGRectMake(0, 0, 20, 20));
        probe->setText(text);
        probe->setFont(UIFont::systemFontOfSize(size));
        probe->sizeToFit();
        return probe->frame().size.height;
    }
};

TEST_F(BadgeTest, ButtonTextBadgesArePillsAtTheUpperRightAndNothingIsCapped) {
    struct Case {
        std::string value;
        CGFloat textWidth;  // fixed advance: half the 12-point size per digit
    };
    for (const Case& c : {Case{"7", 6}, Case{"42", 12}, Case{"120", 18}, Case{"99+", 18}}) {
        SCOPED_TRACE(c.value);
        auto b = button();
        UIButton_Badge::setBadgeValue(b, c.value);
        auto badge = UIButton_Badge::badge(b);
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->superview(), b);
        EXPECT_EQ(badge->text(), c.value);
        EXPECT_FALSE(b->clipsToBounds());
        EXPECT_TRUE(UIColorEqual(badge->backgroundColor(), UIColor::redColor()));
        EXPECT_TRUE(UIColorEqual(badge->textColor, UIColor::whiteColor()));
        EXPECT_EQ(badge->font()->pointSize(), 12);
        // The pill's side is the text height but at least 8, and 6 points of padding go on both
        // width and height. The width takes the wider of side and text, so "7", 6 points wide,
        // becomes a circle, while a text wider than m stretches the pill.
        const CGFloat m = std::max<CGFloat>(textHeight(c.value, 12), 8);
        const CGRect f = badge->frame();
        EXPECT_EQ(f.origin.x, 44 - 10);
        EXPECT_EQ(f.origin.y, -4);
        EXPECT_EQ(f.size.height, m + 6);
        EXPECT_EQ(f.size.width, std::max(c.textWidth, m) + 6);
        EXPECT_EQ(badge->layer()->cornerRadius, (m + 6) / 2);
        EXPECT_TRUE(badge->layer()->masksToBounds);
        // A narrow text is a circle; a long one a pill wider than high.
        EXPECT_EQ(f.size.width > f.size.height, c.textWidth > m);
        // The first value shows without a bounce.
        EXPECT_FALSE(badge->layer()->animationForKey(BadgeValues::kBounceKey));
    }
}

TEST_F(BadgeTest, TheDotMarkerShowsADotAtTheRightEdgeThatBouncesOnEveryRepeat) {
    auto b = button();
    UIButton_Badge::setBadgeValue(b, "-1");
    auto badge = UIButton_Badge::badge(b);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->text(), "");
    // The dot starts at the button's right edge, x 44, and so lies wholly outside its 44-point
    // width; a radius of 4 is half its 8-point side and makes it round.
    EXPECT_EQ(badge->frame(), CGRectMake(44, 0, 8, 8));
    EXPECT_EQ(badge->layer()->cornerRadius, 4);
    EXPECT_FALSE(badge->layer()->animationForKey(BadgeValues::kBounceKey));
    // Its label holds the empty text, so the dot value again bounces again.
    UIButton_Badge::setBadgeValue(b, "-1");
    // The lookup returns a general animation type, so the cast doubles as a check that the bounce
    // is a basic animation: scale 1.5 back to 1.0 in 0.2 seconds.
    auto bounce = std::dynamic_pointer_cast<CABasicAnimation>(badge->layer()->animationForKey(BadgeValues::kBounceKey));
    ASSERT_TRUE(bounce);
    EXPECT_EQ(bounce->keyPath, "transform.scale");
    EXPECT_EQ(std::get<double>(bounce->fromValue), 1.5);
    EXPECT_EQ(std::get<double>(bounce->toValue), 1.0);
    EXPECT_EQ(bounce->duration, 0.2);
    ASSERT_TRUE(bounce->timingControlPoints);
    EXPECT_EQ(*bounce->timingControlPoints, (std::array<double, 4>{0.4, 1.3, 1, 1}));
    advance(0.3);
    EXPECT_FALSE(badge->layer()->animationForKey(BadgeValues::kBounceKey));

    // A changed text bounces and moves to its frame in 0.2 s; the same text does not bounce.
    UIButton_Badge::setBadgeValue(b, "3");
    EXPECT_TRUE(badge->layer()->animationForKey(BadgeValues::kBounceKey));
    // Read before the clock moves: the frame already reports its target, x 34 and y -4, while the
    // move is still being animated.
    EXPECT_EQ(badge->frame().origin, CGPointMake(34, -4));
    advance(0.3);
    UIButton_Badge::setBadgeValue(b, "3");
    EXPECT_FALSE(badge->layer()->animationForKey(BadgeValues::kBounceKey));
    UIButton_Badge::setShouldAnimateBadge(b, false);
    UIButton_Badge::setBadgeValue(b, "4");
    EXPECT_FALSE(badge->layer()->animationForKey(BadgeValues::kBounceKey));

    // Another marker: that text is the dot, and "-1" is a plain text.
    UIButton_Badge::setPointValue(b, "new");
    UIButton_Badge::setBadgeValue(b, "new");
    EXPECT_EQ(badge->text(), "");
    EXPECT_EQ(badge->frame().size, CGSizeMake(8, 8));
    UIButton_Badge::setBadgeValue(b, "-1");
    EXPECT_EQ(badge->text(), "-1");
    EXPECT_GT(badge->frame().size.width, 8);
}

// Runs six combinations, three ways of saying nothing by two flag settings, each on a fresh button
// that first shows "5". The flag makes no difference here, unlike on bar items, where it decides
// whether "0" stays.
TEST_F(BadgeTest, ZeroEmptyOrNothingShrinkTheButtonBadgeAwayWhateverTheFlag) {
    for (const std::optional<std::string>& value :
         {std::optional<std::string>("0"), std::optional<std::string>(""), std::optional<std::string>()}) {
        for (bool hideAtZero : {true, false}) {
            SCOPED_TRACE(value.value_or("(none)") + (hideAtZero ? " hide" : " keep"));
            auto b = button();
            UIButton_Badge::setBadgeValue(b, "5");
            auto badge = UIButton_Badge::badge(b);
            UIButton_Badge::setShouldHideBadgeAtZero(b, hideAtZero);
            UIButton_Badge::setBadgeValue(b, value);
            // The target scale of 0 is set at once, yet the label stays attached and can still be
            // looked up until the shrink ends.
            EXPECT_EQ(badge->transform().a, 0);
            EXPECT_EQ(UIButton_Badge::badge(b), badge);
            // The two steps bracket the removal: after 0.19 seconds the label is still on the
            // button, after 0.21 it is gone and badge() returns null.
            advance(0.19);
            EXPECT_EQ(badge->superview(), b);
            advance(0.02);
            EXPECT_FALSE(badge->superview());
            EXPECT_FALSE(UIButton_Badge::badge(b));
        }
    }
}

TEST_F(BadgeTest, ANewBadgeLabelResetsTheLookSoCallersSetItAfterTheValue) {
    auto b = button();
    // Colour and font set before there is a label do not create one, and the first value then
    // builds it in red at 12 points, so these two settings are lost.
    UIButton_Badge::setBadgeBGColor(b, UIColor_VXCommon::vx_orange());
    UIButton_Badge::setBadgeFont(b, UIFont::systemFontOfSize(20));
    EXPECT_FALSE(UIButton_Badge::badge(b));
    UIButton_Badge::setBadgeValue(b, "8");
    auto badge = UIButton_Badge::badge(b);
    EXPECT_TRUE(UIColorEqual(badge->backgroundColor(), UIColor::redColor()));
    EXPECT_EQ(badge->font()->pointSize(), 12);
    // Set after the value, the look holds and the frame follows the new geometry at once.
    UIButton_Badge::setBadgeBGColor(b, UIColor_VXCommon::vx_orange());
    UIButton_Badge::setBadgeOriginX(b, 20);
    UIButton_Badge::setBadgePadding(b, 10);
    EXPECT_TRUE(UIColorEqual(badge->backgroundColor(), UIColor_VXCommon::vx_orange()));
    EXPECT_EQ(badge->frame().origin.x, 20);
    EXPECT_EQ(badge->frame().size.height, std::max<CGFloat>(textHeight("8", 12), 8) + 10);

    // A value that arrives while the badge shrinks keeps it.
    UIButton_Badge::setBadgeValue(b, "0");
    // The "9" arrives half way through the 0.2-second shrink. The next 0.2 seconds pass the moment
    // when the shrink would have removed the label, so that removal must not take effect.
    advance(0.1);
    UIButton_Badge::setBadgeValue(b, "9");
    advance(0.2);
    EXPECT_EQ(UIButton_Badge::badge(b), badge);
    EXPECT_EQ(badge->superview(), b);
    EXPECT_TRUE(CGAffineTransformIsIdentity(badge->transform()));
    EXPECT_EQ(badge->text(), "9");

    // Once gone, the next value starts again from the defaults.
    UIButton_Badge::setBadgeValue(b, std::nullopt);
    advance(0.25);
    UIButton_Badge::setBadgeValue(b, "2");
    // The local variable still holds the old label, so its address cannot be reused and the
    // inequality really means a new object.
    EXPECT_NE(UIButton_Badge::badge(b), badge);
    EXPECT_TRUE(UIColorEqual(UIButton_Badge::badge(b)->backgroundColor(), UIColor::redColor()));
    EXPECT_EQ(UIButton_Badge::badgeValues(b).badgePadding, 6);
}

TEST_F(BadgeTest, BarItemBadgesHideAtZeroOnlyWhileTheFlagSaysAndAreNeverRemoved) {
    auto custom = make<UIView>(CGRectMake(0, 0, 30, 30));
    custom->setClipsToBounds(true);
    auto item = make<UIBarButtonItem>(custom);
    struct Step {
        std::optional<std::string> value;
        bool hideAtZero;
        bool hidden;
        std::string text;
    };
    // One item goes through all steps, so each starts from what the last one left. "0" hides just
    // while the flag is on and keeps its text; an empty or absent value hides even with the flag
    // off; "-1" has an empty text too but shows, because it is the dot.
    for (const Step& s :
         {Step{"3", true, false, "3"}, Step{"0", true, true, "0"}, Step{"0", false, false, "0"}, Step{"", false, true, ""},
          Step{std::nullopt, false, true, ""}, Step{"-1", true, false, ""}, Step{"12", true, false, "12"}}) {
        SCOPED_TRACE(s.value.value_or("(none)") + (s.hideAtZero ? " hide" : " keep"));
        UIBarButtonItem_Badge::setShouldHideBadgeAtZero(item, s.hideAtZero);
        UIBarButtonItem_Badge::setBadgeValue(item, s.value);
        auto badge = UIBarButtonItem_Badge::badge(item);
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->superview(), custom);
        EXPECT_EQ(badge->isHidden(), s.hidden);
        EXPECT_EQ(badge->text(), s.text);
        EXPECT_FALSE(badge->layer()->animationForKey(BadgeValues::kBounceKey));
        advance(0.25);
    }
    const auto& v = UIBarButtonItem_Badge::badgeValues(item);
    EXPECT_FALSE(custom->clipsToBounds());
    EXPECT_EQ(v.badgeFont->pointSize(), 11);
    // On a custom view 30 points wide, text badges start 10 points inside the right edge, at 20,
    // and the dot starts on the edge, at 30.
    EXPECT_EQ(v.badgeOriginX, 20);
    EXPECT_EQ(v.pointOriginX, 30);
    // The dot of the last-but-one step sat at the custom view's right edge.
    UIBarButtonItem_Badge::setBadgeValue(item, "-1");
    EXPECT_EQ(UIBarButtonItem_Badge::badge(item)->frame(), CGRectMake(30, 0, 8, 8));
}

TEST_F(BadgeTest, ABarItemShownByABarHostsItsBadgeInTheBarsButtonAndOneWithNeitherStaysInvisible) {
    auto screen = make<UIViewController>();
    auto nav = make<UINavigationController>(screen);
    showWindow(nav);
    auto item = make<UIBarButtonItem>("提问", UIBarButtonItemStylePlain);
    screen->navigationItem()->setRightBarButtonItem(item);
    // The item has no custom view, so its host is the button the bar makes for it; layout runs
    // first so that view() has one to return.
    layout();
    auto shown = item->view();
    ASSERT_TRUE(shown);
    UIBarButtonItem_Badge::setBadgeValue(item, "-1");
    auto badge = UIBarButtonItem_Badge::badge(item);
    EXPECT_EQ(badge->superview(), shown);
    // In the bar's own button both positions lie 10 points further left than on a custom view:
    // text at width - 20, the dot at width - 10.
    EXPECT_EQ(UIBarButtonItem_Badge::badgeValues(item).badgeOriginX, shown->frame().size.width - 20);
    EXPECT_EQ(badge->frame().origin.x, shown->frame().size.width - 10);

    auto loose = make<UIBarButtonItem>("提问", UIBarButtonItemStylePlain);
    UIBarButtonItem_Badge::setBadgeValue(loose, "5");
    EXPECT_TRUE(UIBarButtonItem_Badge::badge(loose));
    // With neither a custom view nor a bar there is nothing to attach to: the label is made and
    // kept, but has no superview, and the origin is 0.
    EXPECT_FALSE(UIBarButtonItem_Badge::badge(loose)->superview());
    EXPECT_EQ(UIBarButtonItem_Badge::badgeValues(loose).badgeOriginX, 0);
}

TEST_F(BadgeTest, RowNumberPillGrowsWithItsTextAndGreysWhenSelected) {
    struct Case {
        long num;
        CGFloat label;
    };
    // Fixed advance, 12 points: 6 per digit; 26 at least.
    for (const Case& c : {Case{5, 26}, Case{123456, 36}, Case{1234567, 42}}) {
        SCOPED_TRACE(c.num);
        auto pill = make<TableViewCellBadgeView>(CGRectMake(0, 0, 60, 30));
        EXPECT_EQ(pill->backgroundImageView()->frame(), CGRectMake(0, 7, 37, 18));
        pill->setNum(c.num);
        EXPECT_EQ(pill->numberLabel()->text(), std::to_string(c.num));
        // One digit needs 6 points and gets the floor of 26, six digits get 36; the background
        // adds 11, giving 37 and 47, and the arrow starts where the label ends.
        EXPECT_EQ(pill->numberLabel()->frame(), CGRectMake(0, 0, c.label, 18));
        EXPECT_EQ(pill->backgroundImageView()->frame().size.width, c.label + 11);
        EXPECT_EQ(pill->arrowImageView()->frame(), CGRectMake(c.label, 4, 6, 10));
    }
    auto pill = make<TableViewCellBadgeView>(CGRectMake(0, 0, 60, 30));
    auto pixel = [&] { return pill->backgroundImageView()->image(); };
    auto before = pixel();
    pill->setSelected(true);
    EXPECT_TRUE(pill->selected());
    EXPECT_NE(pixel(), before);
    // The mask puts full alpha in front of the colour's RGB value, so that it can be compared with
    // an ARGB pixel.
    EXPECT_EQ(pixel()->pixelAt(0, 0), 0xFF000000u | UIColor_VXCommon::rgbValue(UIColor_VXCommon::vx_grey_400()));
    pill->setSelected(false);
    EXPECT_EQ(pixel()->pixelAt(0, 0), 0xFF000000u | UIColor_VXCommon::rgbValue(UIColor_VXCommon::vx_grey_300()));
}

}  // namespace
