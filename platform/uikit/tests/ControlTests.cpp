/*
 * Drives controls the way a user would, with simulated touches in a window and a clock the tests
 * advance, and checks what the controls send, lay out and draw. The fixture puts an empty root
 * view on screen, and a test that needs touches adds its control there before tapping. Events land
 * in a recording target that keeps their order, so one comparison catches missing, doubled and
 * misplaced ones. Layout tests fix the glyph widths so that frames come out as exact numbers, and
 * drawing tests call drawRect into an image and read single pixels.
 */
#include <gtest/gtest.h>

#include "platform/uikit/animation/CADisplayLink.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/events/UILongPressGestureRecognizer.h"
#include "platform/uikit/controls/UIProgressView.h"
#include "platform/uikit/controls/UISegmentedControl.h"
#include "platform/uikit/controls/UISlider.h"
#include "platform/uikit/controls/UISwitch.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class ControlTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        showWindow(root);
    }
    Ref<UIViewController> root;
};

// One vector takes the words of every action, so the order across different events and controls
// can be compared in a single check.
struct Counter : NSObject {
    std::vector<std::string> events;
    void down() { events.push_back("down"); }
    void up() { events.push_back("up"); }
    void changed() { events.push_back("changed"); }
    // The state goes in as its number: 1 is began and 3 is ended.
    void pressed(const Ref<UILongPressGestureRecognizer>& g) { events.push_back("press " + std::to_string(g->state())); }
    void frame() { events.push_back("frame"); }
};

TEST_F(ControlTest, TouchSendsDownThenUpInsideAndHighlightsMeanwhile) {
    auto target = make<Counter>();
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(10, 100, 80, 40));
    button->addTarget(target, &Counter::down, UIControlEventTouchDown, "down");
    button->addTarget(target, &Counter::up, UIControlEventTouchUpInside, "up");
    button->addTarget(target, &Counter::up, UIControlEventTouchUpInside, "up");  // same pair: once
    root->view()->addSubview(button);
    tap(button);
    EXPECT_EQ(target->events, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(button->isHighlighted());
    // One call with the all-events mask drops both the touch-down and the touch-up registration,
    // so the second tap leaves the count at 2.
    button->removeTarget(target.get(), UIControlEventAllEvents);
    tap(button);
    EXPECT_EQ(target->events.size(), 2u);
}

TEST_F(ControlTest, ButtonTitlesFallBackToNormalAndSizeToFit) {
    // With this setting a Chinese glyph measures as wide as the font size, so three of them at 10
    // pt take 30 points whatever fonts the machine has.
    useFixedAdvanceText(0.5);
    auto button = make<UIButton>();
    button->setTitle("关注", UIControlStateNormal);
    button->setTitle("已关注", UIControlStateSelected);
    button->setTitleColor(UIColor::redColor(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(10));
    button->contentEdgeInsets = UIEdgeInsetsMake(5, 10, 5, 10);
    EXPECT_EQ(button->currentTitle(), "关注");
    button->setHighlighted(true);
    EXPECT_EQ(button->currentTitle(), "关注") << "highlighted has none of its own";
    button->setHighlighted(false);
    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "已关注");
    EXPECT_TRUE(UIColorEqual(button->currentTitleColor(), UIColor::redColor()));
    button->sizeToFit();
    // Title 30 × 12 plus the content insets: 10 + 30 + 10 = 50 wide, 5 + 12 + 5 = 22 high. The
    // selected title counts here, not the shorter normal one.
    EXPECT_EQ(button->frame().size, CGSizeMake(50, 22));
    button->layoutIfNeeded();
    EXPECT_EQ(button->titleLabel()->frame(), CGRectMake(10, 5, 30, 12));
}

TEST_F(ControlTest, ButtonEdgeInsetsMovePartsWithoutResizingThem) {
    useFixedAdvanceText(0.5);
    auto button = make<UIButton>(CGRectMake(0, 0, 100, 40));
    button->setTitle("关注", UIControlStateNormal);  // 20 × 12 at 10 pt
    button->titleLabel()->setFont(UIFont::systemFontOfSize(10));
    button->layoutIfNeeded();
    const CGRect plain = button->titleLabel()->frame();
    // Centred: (100 - 20) / 2 = 40 and (40 - 12) / 2 = 14. An ASSERT, because the cases below
    // compare their sizes with this frame.
    ASSERT_EQ(plain, CGRectMake(40, 14, 20, 12));
    struct Case {
        UIControlContentHorizontalAlignment horizontal;
        UIEdgeInsets insets;
        CGPoint moved;
    };
    // Insets read top, left, bottom, right. Centred content moves by half of a one-sided inset:
    // left -10 makes the room 110 wide from x -10, so its middle goes from 50 to 45. Opposite
    // insets such as left 4 and right -4 shift the room without resizing it, so the title moves
    // the full 4. Content aligned to an edge also follows that edge's inset in full.
    for (const Case& c : {Case{UIControlContentHorizontalAlignmentCenter, {0, -10, 0, 0}, {-5, 0}},
                          Case{UIControlContentHorizontalAlignmentCenter, {0, 0, -8, 0}, {0, 4}},
                          Case{UIControlContentHorizontalAlignmentCenter, {3, 4, -3, -4}, {4, 3}},
                          Case{UIControlContentHorizontalAlignmentLeft, {0, 6, 0, 0}, {6, 0}},
                          Case{UIControlContentHorizontalAlignmentRight, {0, 0, 0, 6}, {-6, 0}}}) {
        // Gives -10, -80, -26, 6 and 0 for the five cases, so the number in a failure message
        // picks out one of them.
        SCOPED_TRACE(c.insets.left + 10 * c.insets.bottom);
        // Applies the insets and returns the title's new frame. The alignment is set on each call,
        // so both measurements of a case share it, and setNeedsLayout makes layoutIfNeeded do a
        // fresh pass.
        auto titleFrame = [&](UIEdgeInsets insets) {
            button->contentHorizontalAlignment = c.horizontal;
            button->titleEdgeInsets = insets;
            button->setNeedsLayout();
            button->layoutIfNeeded();
            return button->titleLabel()->frame();
        };
        // The zero insets must be measured first: the button is shared by all cases and still
        // carries the insets of the one before.
        CGRect before = titleFrame(UIEdgeInsetsZero), after = titleFrame(c.insets);
        EXPECT_EQ(after.size, plain.size);
        EXPECT_EQ(after.origin, CGPointMake(before.origin.x + c.moved.x, before.origin.y + c.moved.y));
    }
}

// Each part's edge insets set the room it is laid out in: negative ones widen it, so a title
// moved to the left of its image keeps its whole width; positive ones narrow it.
TEST_F(ControlTest, ButtonEdgeInsetsSetTheRoomEachPartIsLaidOutIn) {
    useFixedAdvanceText(0.5);
    struct Case {
        const char* what;
        UIEdgeInsets content, title;
        CGRect titleFrame, imageFrame;
    };
    // A 112 × 35 button, a 14 × 14 picture, a 56 × 17 title (four glyphs at 14 pt).
    for (const Case& c :
         {Case{"title moved before the picture", {0, 84, 0, 0}, {0, -103, 0, 0}, {25.5, 9, 56, 17}, {84, 10.5, 14, 14}},
          Case{"no insets", {}, {}, {35, 9, 56, 17}, {21, 10.5, 14, 14}},
          Case{"a narrowed room cuts the title", {}, {0, 60, 0, 0}, {74, 9, 38, 17}, {21, 10.5, 14, 14}}}) {
        SCOPED_TRACE(c.what);
        auto button = make<UIButton>(CGRectMake(0, 0, 112, 35));
        button->setTitle("回到本周", UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setImage(UIImage::imageWithSize({14, 14}, 1, 0xFF0000FF), UIControlStateNormal);
        button->contentEdgeInsets = c.content;
        button->titleEdgeInsets = c.title;
        button->layoutIfNeeded();
        // The title's room starts after the 14 wide picture. Without insets it runs from 14 to
        // 112, middle 63, so the title starts at 63 - 28 = 35. With content left 84 and title left
        // -103 it runs from 84 + 14 - 103 = -5 to 112, middle 53.5, giving 25.5. With title left
        // 60 it runs from 74 to 112, and the 38 points left cut the 56 wide title.
        EXPECT_EQ(button->titleLabel()->frame(), c.titleFrame);
        EXPECT_EQ(button->imageView()->frame(), c.imageFrame);
    }
}

TEST_F(ControlTest, AManyLineTitleGetsEveryLineOfItsText) {
    // A title label without a line limit shows a title with a line break on two lines,
    // plain or attributed (runs without a font of their own take the label's).
    useFixedAdvanceText(0.5);
    for (bool attributed : {false, true}) {
        SCOPED_TRACE(attributed);
        auto button = make<UIButton>(CGRectMake(0, 0, 100, 48));
        button->titleLabel()->setFont(UIFont::systemFontOfSize(10));
        button->titleLabel()->setNumberOfLines(0);
        if (attributed) {
            auto text = make<NSMutableAttributedString>("进行中\n(3)");
            TextAttributes count;
            count.foregroundColor = UIColor::redColor();
            // The range counts characters, not UTF-8 bytes: three glyphs and the line break come
            // first, so "(3)" starts at 4.
            text->addAttributes(count, NSMakeRange(4, 3));
            button->setAttributedTitle(text, UIControlStateNormal);
        } else {
            button->setTitle("进行中\n(3)", UIControlStateNormal);
        }
        button->layoutIfNeeded();
        // Two lines of 12 each; the width is that of the longer line, three glyphs of 10.
        EXPECT_EQ(button->titleLabel()->frame().size.height, 24);
        EXPECT_EQ(button->titleLabel()->frame().size.width, 30);
    }
}

TEST_F(ControlTest, SwitchSliderAndSegmentsChangeValueOnTouch) {
    auto target = make<Counter>();
    auto sw = make<UISwitch>(CGRectMake(10, 100, 0, 0));
    sw->addTarget(target, &Counter::changed, UIControlEventValueChanged);
    root->view()->addSubview(sw);
    tap(sw);
    EXPECT_TRUE(sw->isOn());

    auto slider = make<UISlider>(CGRectMake(0, 200, 200, 30));
    slider->maximumValue = 10;
    root->view()->addSubview(slider);
    // The touch maps to its share of the width: 150 / 200 of a maximum of 10 is 7.5.
    tapAt({150, 215});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);

    auto seg = make<UISegmentedControl>(std::vector<std::variant<std::string, Ref<UIImage>>>{"全部", "待付款"});
    seg->setFrame(CGRectMake(0, 300, 200, 30));
    seg->addTarget(target, &Counter::changed, UIControlEventValueChanged);
    root->view()->addSubview(seg);
    // Two segments share 200 points, so x 150 falls in the second one.
    tapAt({150, 315});
    EXPECT_EQ(seg->selectedSegmentIndex(), 1);
    tapAt({150, 315});
    // One "changed" comes from the switch and one from the first tap on the segment; the slider
    // has no target.
    EXPECT_EQ(target->events, (std::vector<std::string>{"changed", "changed"})) << "the same segment again sends nothing";
}

// A slider that puts its thumb's left edge at the value's share of its width.
struct EdgeThumbSlider : UISlider {
    using UISlider::UISlider;
    // Replaces just the x; size and vertical position stay those of the base class. Value 5 of 10
    // in a width of 200 gives x 100, where the base class puts a 20 wide thumb at 90.
    CGRect thumbRectForBounds(CGRect bounds, CGRect track, float value) const override {
        CGRect r = UISlider::thumbRectForBounds(bounds, track, value);
        r.origin.x = value / maximumValue * bounds.size.width;
        return r;
    }
};

TEST_F(ControlTest, ASliderDrawsItsTrackAndThumbWhereItsRectanglesSayAndSendsTouchUp) {
    auto target = make<Counter>();
    auto slider = make<UISlider>(CGRectMake(0, 200, 200, 30));
    slider->maximumValue = 10;
    slider->setThumbImage(UIImage::imageWithSize(CGSizeMake(20, 20), 1, 0xFF0000FF), UIControlStateNormal);
    slider->setThumbImage(UIImage::imageWithSize(CGSizeMake(30, 30), 1, 0xFF00FF00), UIControlStateHighlighted);
    slider->addTarget(target, &Counter::up, UIControlEventTouchUpInside | UIControlEventTouchUpOutside);
    root->view()->addSubview(slider);
    slider->setValue(5);
    CGRect track = slider->trackRectForBounds(slider->bounds());
    // The 2 point track is centred in 30: (30 - 2) / 2 = 14.
    EXPECT_EQ(track, CGRectMake(0, 14, 200, 2));
    // The thumb travels the width less its own: (200 - 20) × 5 / 10 = 90. At the maximum it starts
    // at 180, so its right edge meets the end of the track.
    EXPECT_EQ(slider->thumbRectForBounds(slider->bounds(), track, 5), CGRectMake(90, 5, 20, 20));
    EXPECT_EQ(slider->thumbRectForBounds(slider->bounds(), track, 10).origin.x, 180);
    EXPECT_EQ(slider->minimumValueImageRectForBounds(slider->bounds()), CGRectZero);

    // Scale 1 makes points and pixels coincide, so the coordinates below can be read off the
    // rectangles. The context is not opaque, so undrawn pixels keep alpha 0. The image has to be
    // taken before the context ends.
    auto draw = [](const Ref<UISlider>& s) {
        UIGraphicsBeginImageContextWithOptions(s->bounds().size, false, 1);
        s->drawRect(s->bounds());
        auto image = UIGraphicsGetImageFromCurrentImageContext();
        UIGraphicsEndImageContext();
        return image;
    };
    slider->minimumTrackTintColor = UIColor::redColor();
    slider->maximumTrackTintColor = UIColor::greenColor();
    auto image = draw(slider);
    EXPECT_EQ(image->pixelAt(40, 15) & 0xFFFFFF, 0xFF0000u);   // the minimum track, before the thumb
    EXPECT_EQ(image->pixelAt(160, 15) & 0xFFFFFF, 0x00FF00u);  // the maximum track, after it
    EXPECT_EQ(image->pixelAt(100, 8) & 0xFFFFFF, 0x0000FFu);   // the thumb
    EXPECT_EQ(image->pixelAt(40, 5) >> 24, 0u);                // nothing above the track

    // A subclass moves the thumb; the drawing follows it.
    auto edge = make<EdgeThumbSlider>(CGRectMake(0, 0, 200, 30));
    edge->maximumValue = 10;
    edge->setThumbImage(UIImage::imageWithSize(CGSizeMake(20, 20), 1, 0xFF0000FF), UIControlStateNormal);
    edge->setValue(5);
    // The moved thumb covers x 100 to 120 and the base class's would cover 90 to 110, so blue at
    // 115 proves the override was used. y 8 is above the track, which rules out a track colour.
    EXPECT_EQ(draw(edge)->pixelAt(115, 8) & 0xFFFFFF, 0x0000FFu);

    // Tracking shows the highlighted thumb; the end of the touch sends touch-up.
    drag({100, 215}, {150, 215});
    EXPECT_FALSE(slider->isHighlighted());
    EXPECT_EQ(slider->currentThumbImage()->size().width, 20);
    EXPECT_EQ(target->events, (std::vector<std::string>{"up"}));
    EXPECT_NEAR(slider->value(), 7.5f, 0.01);
    // By the time drag returns the touch has ended, so the highlighted picture is checked by
    // setting the state directly.
    slider->setHighlighted(true);
    EXPECT_EQ(slider->currentThumbImage()->size().width, 30);
}

TEST_F(ControlTest, ASwitchDrawsItsTintAndKnobOnTheSideItIsOn) {
    auto sw = make<UISwitch>(CGRectMake(0, 0, 51, 31));
    sw->onTintColor = UIColor::redColor();
    auto draw = [&] {
        UIGraphicsBeginImageContextWithOptions(sw->bounds().size, false, 1);
        sw->drawRect(sw->bounds());
        auto image = UIGraphicsGetImageFromCurrentImageContext();
        UIGraphicsEndImageContext();
        return image;
    };
    auto off = draw();
    EXPECT_EQ(off->pixelAt(15, 15) & 0xFFFFFF, 0xFFFFFFu);  // the knob at the left
    EXPECT_EQ(off->pixelAt(38, 15) & 0xFFFFFF, 0xFFFFFFu);  // an empty track
    sw->setOn(true);
    auto on = draw();
    EXPECT_EQ(on->pixelAt(12, 15) & 0xFFFFFF, 0xFF0000u);  // the tint where the knob was
    EXPECT_EQ(on->pixelAt(36, 15) & 0xFFFFFF, 0xFFFFFFu);  // the knob at the right
}

TEST_F(ControlTest, AProgressViewFillsItsShareOfTheTrackFromTheLeft) {
    auto bar = make<UIProgressView>();
    bar->setFrame(CGRectMake(0, 0, 100, 4));
    bar->progressTintColor = UIColor::redColor();
    bar->trackTintColor = UIColor::blueColor();
    bar->setProgress(0.25f);
    EXPECT_TRUE(bar->needsDisplay());
    UIGraphicsBeginImageContextWithOptions(bar->bounds().size, false, 1);
    bar->drawRect(bar->bounds());
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    // A quarter of 100 points is filled, so x 10 lies in the progress colour and x 60 in the track
    // colour.
    EXPECT_EQ(image->pixelAt(10, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image->pixelAt(60, 2) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(ControlTest, LongPressBeginsAfterItsDurationOnTheClock) {
    auto target = make<Counter>();
    auto view = make<UIView>(CGRectMake(0, 100, 100, 100));
    root->view()->addSubview(view);
    auto press = make<UILongPressGestureRecognizer>(target, &Counter::pressed);
    view->addGestureRecognizer(press);
    // No duration is set on the recogniser, so 0.4 and 0.6 seconds sit on either side of its
    // default of half a second. The short press must send nothing at all, not even a failure.
    longPress(view, 0.4);
    EXPECT_TRUE(target->events.empty());
    longPress(view, 0.6);
    EXPECT_EQ(target->events, (std::vector<std::string>{"press 1", "press 3"}));
}

TEST_F(ControlTest, DisplayLinkTicksAt60HertzUntilItsTargetGoes) {
    auto target = make<Counter>();
    auto link = CADisplayLink::displayLinkWithTarget(target, &Counter::frame);
    link->addToRunLoop(NSRunLoop::mainRunLoop(), NSRunLoopCommonModes);
    // 60 ticks a second for half a second make 30. The extra microsecond keeps rounding from
    // pushing the last tick past the end.
    advance(0.5 + 1e-6);
    EXPECT_EQ(target->events.size(), 30u);
    link->paused = true;
    advance(0.5);
    EXPECT_EQ(target->events.size(), 30u);
    link->paused = false;
    // Gives up the test's reference while the link is running again, so ticks fall due after it is
    // gone.
    target.reset();
    advance(0.1);  // no crash, and the link stops itself
    link->invalidate();
}

}  // namespace

#include "platform/uikit/views/UIAppearance.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/bars/UINavigationBar.h"

namespace {

TEST_F(ControlTest, AppearanceProxiesStyleNewInstancesUnlessSetOnTheInstance) {
    UIAppearance::configure<UINavigationBar>([](UINavigationBar& bar) { bar.barTintColor = UIColor::redColor(); });
    auto bar = make<UINavigationBar>(CGRectMake(0, 0, 320, 44));
    EXPECT_EQ(bar->barTintColor, nullptr) << "applied when it enters a window";
    root->view()->addSubview(bar);
    EXPECT_TRUE(UIColorEqual(bar->barTintColor, UIColor::redColor()));
    // If the proxy were applied on every entry into a window, adding the bar again would turn this
    // back to red.
    bar->barTintColor = UIColor::blueColor();
    bar->removeFromSuperview();
    root->view()->addSubview(bar);
    EXPECT_TRUE(UIColorEqual(bar->barTintColor, UIColor::blueColor())) << "only once per view";

    TextAttributes small;
    small.font = UIFont::systemFontOfSize(14);
    UIBarButtonItem::appearance()->setTitleTextAttributes(small, UIControlStateNormal);
    auto item = make<UIBarButtonItem>("完成", UIBarButtonItemStylePlain);
    // Unlike the bar above, the item reports the proxy's font without having entered a window.
    EXPECT_EQ(item->titleTextAttributesForState(UIControlStateNormal).font->pointSize(), 14);
}

}  // namespace
