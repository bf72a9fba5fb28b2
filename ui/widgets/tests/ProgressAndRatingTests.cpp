// The progress ring, the rating bar, the star score, the drawn progress bar and the spinner:
// texts and geometry through their interfaces, pixels on renders, timing on the manual clock.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/foundation/storage/Settings.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/views/UIAccessibility.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/indicators/CustomProgressView.h"
#include "ui/widgets/indicators/HYCircleLoadingView.h"
#include "ui/widgets/indicators/MDRadialProgressView.h"
#include "ui/widgets/indicators/RatingBar.h"
#include "ui/widgets/indicators/StarImageView.h"

namespace {

// Pixels read as 0xAARRGGBB: the checks below take alpha from the top byte, red from the next and
// blue from the lowest. kClear is therefore a pixel nothing was drawn on, not black.
constexpr uint32_t kGreen = 0xFF00FF00u, kGrey = 0xFFCCCCCCu, kWhite = 0xFFFFFFFFu, kClear = 0;

// Holds the ring helpers. The polar helper has the centre 60, 60 built in, so it fits a 120-point
// ring rendered at scale 1 and no other size.
class ProgressAndRatingTest : public UIKitTest {
protected:
    // The ring in a 120-point square, rendered at scale 1.
    static Ref<MDRadialProgressView> ring(unsigned long total, unsigned long counter) {
        auto r = make<MDRadialProgressView>(CGRectMake(0, 0, 120, 120));
        // Total and counter are two separate changes, and the announcement test counts two
        // announcements after one call of this helper. Adding a setter call here can upset that
        // count.
        r->setProgressTotal(total);
        r->setProgressCounter(counter);
        return r;
    }
    Ref<UIImage> render(const Ref<UIView>& view) {
        // A changed counter only queues the ring's redraw on the main loop, so the queue is
        // drained before the picture is taken.
        runUntilIdle();
        return ViewRenderer::renderView(view, 1);
    }
    // A point at `radius` from the ring's centre, at `degrees` clockwise from straight up.
    static std::pair<int, int> polar(double radius, double degrees) {
        // Taking off 90 turns "up" into the angle that cos and sin expect, and because y grows
        // downwards a larger angle goes clockwise. For radius 49 at 45 degrees, a is -45 degrees,
        // the offsets are 34.6 and -34.6, and the pixel is (95, 25).
        double a = (degrees - 90) * M_PI / 180;
        return {static_cast<int>(std::lround(60 + radius * std::cos(a))),
                static_cast<int>(std::lround(60 + radius * std::sin(a)))};
    }
    static uint32_t at(const Ref<UIImage>& image, std::pair<int, int> p) { return image->pixelAt(p.first, p.second); }
};

TEST_F(ProgressAndRatingTest, RingLabelReadsTheRateRoundedOrNoRating) {
    struct Case {
        unsigned long total, counter;
        const char* text;
    };
    // 2 of 3 is 66.7 and must round up to 67. A counter of 0 reads as "no rating" rather than 0%,
    // and so does a total of 0 even with a counter of 3, where a rate would mean dividing by zero.
    for (const auto& c : {Case{4, 3, "75%\n好评率"}, Case{3, 2, "67%\n好评率"}, Case{4, 4, "100%\n好评率"}, Case{4, 0, "无评价"},
                          Case{0, 3, "无评价"}, Case{1, 0, "无评价"}}) {
        SCOPED_TRACE(c.text);
        auto r = ring(c.total, c.counter);
        EXPECT_EQ(r->label()->text(), c.text);
        // The spoken value is the same string as the visible one, line break included.
        EXPECT_EQ(r->accessibilityValue(), c.text);
    }
    // The number 18-point regular dark grey, "%" bold 11-point dark grey, the caption mid grey.
    auto text = ring(4, 3)->label()->attributedText();
    ASSERT_TRUE(text);
    // The indices follow the text "75%" plus line break plus caption: 0 is the 7, 2 the percent
    // sign, 3 the line break and 4 the caption's first character. A rate with another number of
    // digits would shift them.
    auto number = text->attributesAtIndex(0).text, percent = text->attributesAtIndex(2).text,
         caption = text->attributesAtIndex(4).text;
    EXPECT_EQ(number.font->pointSize(), 18);
    EXPECT_FALSE(number.font->isBold());
    EXPECT_TRUE(UIColorEqual(number.foregroundColor, UIColor::colorWithWhite(0.2, 1)));
    EXPECT_EQ(percent.font->pointSize(), 11);
    EXPECT_TRUE(percent.font->isBold());
    EXPECT_TRUE(UIColorEqual(percent.foregroundColor, UIColor::colorWithWhite(0.2, 1)));
    EXPECT_TRUE(caption.font->isBold());
    EXPECT_TRUE(UIColorEqual(caption.foregroundColor, UIColor::colorWithWhite(0.4, 1)));
    auto none = ring(4, 0)->label()->attributedText()->attributesAtIndex(0).text;
    EXPECT_EQ(none.font->pointSize(), 12);
    EXPECT_TRUE(UIColorEqual(none.foregroundColor, UIColor::colorWithWhite(0.4, 1)));

    // One system version draws the whole rate in 12 points.
    Settings::shared()->set("device.systemVersion", "7.0.4");
    // A new ring is built after the version is set, so its text is made under that version. Index
    // 0 had 18 points above and now shares one size with the caption.
    auto old = ring(4, 3)->label()->attributedText();
    EXPECT_EQ(old->attributesAtIndex(0).text.font->pointSize(), 12);
    EXPECT_EQ(old->attributesAtIndex(4).text.font->pointSize(), 12);
}

TEST_F(ProgressAndRatingTest, RingIsAnAccessibleElementThatAnnouncesEveryChange) {
    auto recorder = UIAccessibilityRecorder::sharedInstance();
    auto r = ring(4, 1);
    EXPECT_TRUE(r->isAccessibilityElement);
    EXPECT_EQ(r->accessibilityLabel, "Progress");
    // The traits are a bit mask, so the bit is tested and other traits may be set beside it.
    EXPECT_TRUE(r->accessibilityTraits & UIAccessibilityTraitUpdatesFrequently);
    ASSERT_EQ(recorder->announcements().size(), 2u);
    EXPECT_EQ(recorder->announcements().back(), "Progress changed to: 25%\n好评率");

    // The block replaces the whole default text, rate and caption alike. It reads the counter from
    // the view it is handed, so the change from 1 to 2 below must be stored before the block runs
    // for the text to say 2.
    r->labelTextBlock = [](const Ref<MDRadialProgressView>& v) { return std::to_string(v->progressCounter()) + " 节课"; };
    r->setProgressCounter(2);
    EXPECT_EQ(r->label()->text(), "2 节课");
    // The announcement is a fixed prefix followed by the label's current text, so a custom text is
    // spoken too.
    EXPECT_EQ(recorder->announcements().back(), "Progress changed to: 2 节课");
}

TEST_F(ProgressAndRatingTest, StandardRingDrawsWedgesDividersAndAClearHole) {
    // Four slices take 90 degrees each, so 45, 135, 225 and 315 are their middles, far from the
    // radial dividers. Radius 49 lies between the hole's edge at 45 and the inner divider at 52.5.
    auto image = render(ring(4, 3));
    // Wedges clockwise from the top: three green, the fourth (top left) grey.
    for (double deg : {45.0, 135.0, 225.0}) EXPECT_EQ(at(image, polar(49, deg)), kGreen) << deg;
    EXPECT_EQ(at(image, polar(49, 315)), kGrey);
    // White dividers: radial on the slice boundaries, and along both radii (58 and 52.5).
    EXPECT_EQ(image->pixelAt(60, 5), kWhite);
    // This point is 55 to the right of the centre, at 90 degrees, where the first and second
    // slices meet. The one before it is 55 straight up, where the fourth meets the first.
    EXPECT_EQ(image->pixelAt(115, 60), kWhite);
    EXPECT_EQ(at(image, polar(58, 45)), kWhite);
    // Radius 55 falls between the two white arcs, so green here shows that they are thin lines and
    // not one white band.
    EXPECT_EQ(at(image, polar(55, 45)), kGreen);
    // The hole: diameter 120 − 30, cleared to transparent (the label's text lies over it).
    EXPECT_EQ(at(image, polar(43, 45)), kClear);
    // Radii 43 and 46.5 bracket the hole's edge at 45 from both sides. This third point, well
    // inside and at another angle, shows that the middle is cleared too.
    EXPECT_EQ(at(image, polar(30, 200)), kClear);
    EXPECT_EQ(at(image, polar(46.5, 45)), kGreen);
    // Outside the slices' radius (58).
    EXPECT_EQ(image->pixelAt(2, 2), kClear);
    // Both lines of the label show: the rate above, the caption below.
    auto label = ViewRenderer::renderView(ring(4, 3)->label(), 1);
    // The label is rendered without its ring, so whatever is opaque in it is text. It measures 105
    // by 105, and splitting it at row 52 puts the rate in one count and the caption in the other.
    long inkTop = 0, inkBottom = 0;
    for (int y = 0; y < 105; ++y)
        for (int x = 0; x < 105; ++x)
            if ((label->pixelAt(x, y) >> 24) > 128) (y < 52 ? inkTop : inkBottom)++;
    // The limit of 50 pixels proves that glyphs were drawn without tying the test to the exact
    // shapes of a font.
    EXPECT_GT(inkTop, 50);
    EXPECT_GT(inkBottom, 50);
}

TEST_F(ProgressAndRatingTest, RingModesDirectionAndTheEmptyForms) {
    auto ccw = ring(4, 1);
    // One slice of four drawn counter-clockwise covers 270 to 360 degrees. So 315 turns green and
    // 45 grey, the mirror of what the default direction gives.
    ccw->setClockwise(false);
    ccw->setProgressCounter(1);
    auto image = render(ccw);
    EXPECT_EQ(at(image, polar(49, 315)), kGreen) << "counter-clockwise from the top";
    EXPECT_EQ(at(image, polar(49, 45)), kGrey);

    // Arcs when the dividers are hidden: the completed part thick, the rest 1 point.
    auto arcs = ring(4, 1);
    // The flag is assigned on the theme object, so the test asks the view for the redraw itself.
    arcs->theme()->sliceDividerHidden = true;
    arcs->setNeedsDisplay();
    image = render(arcs);
    EXPECT_EQ(at(image, polar(58, 45)), kGreen);
    // Two radii in the same completed quarter, 58 and 52, tell a thick arc from a line. The same
    // two radii at 200 degrees, in the part still to do, give the opposite answer for 52.
    EXPECT_EQ(at(image, polar(52, 45)), kGreen) << "15 points thick";
    EXPECT_EQ(at(image, polar(52, 200)), kClear) << "the rest is a thin line";
    EXPECT_NE(at(image, polar(58, 200)), kClear);

    auto empty = ring(4, 0);
    empty->theme()->sliceDividerHidden = true;
    image = render(empty);
    EXPECT_EQ(at(image, polar(58, 100)), kClear) << "arc mode with no progress draws nothing";
    empty->theme()->drawIncompleteArcIfNoProgress = true;
    empty->setNeedsDisplay();
    image = render(empty);
    EXPECT_NE(at(image, polar(58, 100)), kClear) << "unless asked for the thin full circle";
    // Radius 50 stays clear, so the full circle is the thin line and not a thick arc.
    EXPECT_EQ(at(image, polar(50, 100)), kClear);

    // No slices for a total of 0: nothing is drawn and nothing divides by zero.
    image = render(ring(0, 0));
    for (double deg : {0.0, 90.0, 180.0, 270.0}) EXPECT_EQ(at(image, polar(52, deg)), kClear);
}

TEST_F(ProgressAndRatingTest, RingRedrawsOnTheMainLoopAndItsLabelFollowsFrameAndThickness) {
    auto r = ring(4, 1);
    // The first render clears the redraw flag left by building the ring. Without it the checks
    // below could not tell a new request from the old one.
    runUntilIdle();
    ViewRenderer::renderView(r, 1);
    EXPECT_FALSE(r->needsDisplay());
    r->setProgressCounter(2);
    EXPECT_FALSE(r->needsDisplay()) << "queued, not at once";
    runUntilIdle();
    EXPECT_TRUE(r->needsDisplay());

    auto label = r->label();
    // The label is a square of the ring's size less the thickness: 120 - 15 = 105, inset by 7.5 on
    // each side.
    EXPECT_EQ(label->frame(), CGRectMake(7.5, 7.5, 105, 105));
    r->layoutIfNeeded();
    label->layoutIfNeeded();
    // Half of 105 is 52.5. Going down from 64 one point at a time, 53 is still above that and 52
    // is the first size that is not.
    EXPECT_EQ(label->font()->pointSize(), 52) << "64 shrinks while 105 × 0.5 is below it";
    r->setFrame(CGRectMake(0, 0, 200, 160));
    // The shorter side counts: 160 - 15 = 145. The centre keeps its old place and does not move to
    // the new frame's middle at 100, 80.
    EXPECT_EQ(label->bounds().size, CGSizeMake(145, 145));
    EXPECT_EQ(label->center(), CGPointMake(60, 60)) << "the centre stays";
    // The theme is changed after the ring already has it, and the label must follow without a call
    // to the ring: 160 - 25 = 135.
    r->theme()->setThickness(25);
    EXPECT_EQ(label->bounds().size, CGSizeMake(135, 135));
    auto thick = MDRadialProgressTheme::standardTheme();
    // This thickness is set before the ring gets the theme, so it is setTheme itself that has to
    // resize the label: 160 - 40 = 120.
    thick->setThickness(40);
    r->setTheme(thick);
    EXPECT_EQ(label->bounds().size, CGSizeMake(120, 120));
}

// Records the star count that the bar holds during the call, so the recorded numbers also show
// that the bar updates its count before it calls the delegate.
class RatingDelegate : public RatingBarDelegate {
public:
    void gotoCommentViewWith(const Ref<RatingBar>& bar) override { calls.push_back(bar->starNumber()); }
    std::vector<long> calls;
};

TEST_F(ProgressAndRatingTest, RatingBarTapsLightStarsAndTellTheDelegate) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto bar = make<RatingBar>(CGRectMake(0, 100, 250, 40));
    root->view()->addSubview(bar);
    auto delegate = std::make_shared<RatingDelegate>();
    bar->delegate = delegate;
    // The bar is 250 wide and divided among five stars, so each gets a cell of 50.
    EXPECT_EQ(bar->starWidth, 50);
    EXPECT_TRUE(bar->enable);
    const double f = 375.0 / 320;  // the default 375 × 667 @2 screen
    auto first = bar->bottomView->subviews().front();
    EXPECT_NEAR(first->frame().origin.x, 10 * f, 1e-9);
    EXPECT_EQ(first->frame().origin.y, 20 - 12);
    // The screen factor scales the inset of 10 but not the cells: the fifth star starts at 11.72 +
    // 4 × 50 = 211.72.
    EXPECT_EQ(bar->bottomView->subviews().back()->frame().origin.x, 10 * f + 4 * 50);

    // Taps are in window points. The bar starts at y 100, so y 120 is its middle, and x 120 lies
    // in the third cell, 100 to 150, which gives 3.
    tapAt({120, 120});
    EXPECT_EQ(bar->starNumber(), 3);
    EXPECT_EQ(bar->topView->frame(), CGRectMake(0, 0, 150, 40));
    EXPECT_EQ(delegate->calls, std::vector<long>{3});

    bar->setStarNumber(2);
    EXPECT_EQ(bar->topView->frame().size.width, 100);
    // Setting the same count again must leave the width alone; it is derived from the count and
    // does not add up.
    bar->setStarNumber(2);
    EXPECT_EQ(bar->topView->frame().size.width, 100);
    EXPECT_EQ(delegate->calls.size(), 1u) << "setting by call tells nobody";

    bar->enable = false;
    // x 240 is in the fifth cell, yet the count stays 2 and the delegate is called with that 2.
    tapAt({240, 120});
    EXPECT_EQ(bar->starNumber(), 2);
    EXPECT_EQ(delegate->calls, (std::vector<long>{3, 2})) << "a disabled bar with stars still calls";
    // With no stars a disabled bar is silent, so the number of calls stays at 2.
    bar->setStarNumber(0);
    tapAt({240, 120});
    EXPECT_EQ(delegate->calls.size(), 2u);

    // The drag mapping: a changed count within 1 … 5, no delegate call.
    bar->enable = true;
    // 10 lies in the first cell and 249 in the fifth. 260 would be a sixth star, so it is ignored
    // and the count stays 5.
    bar->panAtX(10);
    EXPECT_EQ(bar->starNumber(), 1);
    bar->panAtX(249);
    EXPECT_EQ(bar->starNumber(), 5);
    bar->panAtX(260);
    EXPECT_EQ(bar->starNumber(), 5);
    EXPECT_EQ(delegate->calls.size(), 2u);

    bar->setViewColor(UIColor::redColor());
    EXPECT_TRUE(UIColorEqual(bar->topView->backgroundColor(), UIColor::redColor()));
    EXPECT_TRUE(UIColorEqual(bar->bottomView->backgroundColor(), UIColor::redColor()));
}

TEST_F(ProgressAndRatingTest, StarScoresShowWholeHalfAndEmptyStars) {
    struct Case {
        float score;
        const char* stars;  // f full, h half, e empty
    };
    // The whole part gives the full stars, and a fraction of at least 0.5 adds a half. So 2.99 is
    // two and a half rather than three, 3.4 is plain three, and 7 stops at five.
    for (const auto& c : {Case{0, "eeeee"}, Case{0.4f, "eeeee"}, Case{0.5f, "heeee"}, Case{2.99f, "ffhee"}, Case{3, "fffee"},
                          Case{3.4f, "fffee"}, Case{3.5f, "fffhe"}, Case{7, "fffff"}}) {
        SCOPED_TRACE(c.score);
        auto stars = make<StarImageView>(CGRectMake(0, 0, 67, 13), true);
        stars->disance = 2;
        stars->setScore(c.score);
        stars->layoutIfNeeded();
        std::string seen;
        for (long i = 0; i < 5; ++i) {
            auto star = std::dynamic_pointer_cast<UIImageView>(stars->viewWithTag(StarImageView::kFirstStarTag + i));
            // The assertion ends the test when a star or its image is missing, before the name
            // below is read through a null pointer.
            ASSERT_TRUE(star && star->image());
            const std::string& name = star->image()->name();
            // A name other than the full and the half image counts as empty, so a wrong image
            // shows up as a mismatch in the pattern.
            seen += name == "ic_detail_star_orange_n" ? 'f' : name == "ic_detail_star_half_n" ? 'h' : 'e';
            // Stars are 11 wide and 14 apart, so the last runs from 56 to 67, the full width of
            // the view. The y of 1 centres 11 points in a height of 13.
            EXPECT_EQ(star->frame(), CGRectMake(i * 11 + 3 * i, 1, 11, 11));
        }
        EXPECT_EQ(seen, c.stars);
        EXPECT_FALSE(stars->image());
    }
}

TEST_F(ProgressAndRatingTest, HalfStarIsDrawnHalfLit) {
    auto stars = make<StarImageView>(CGRectMake(0, 0, 67, 11), true);
    stars->disance = 2;
    stars->setScore(2.5f);
    // The picture is taken at scale 2, but the sample coordinates below are in points, as the star
    // positions are.
    auto image = ViewRenderer::renderView(stars, 2);
    auto orange = [&](int x, int y) {
        uint32_t p = image->pixelAt(x, y);
        // Orange means nearly opaque, strong in red and weak in blue. The margins leave room for
        // smoothed edges while an unlit star still fails.
        return (p >> 24) > 200 && ((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 80;
    };
    // Star 2 spans x 28 … 39 (points): lit on its left, not on its right; star 1 lit, star 3 not.
    EXPECT_TRUE(orange(31, 6));
    // Star 2 has its middle at 33.5, so 31 and 37 lie on either side of the cut.
    EXPECT_FALSE(orange(37, 6));
    EXPECT_TRUE(orange(19, 6));
    EXPECT_FALSE(orange(45, 6));
}

TEST_F(ProgressAndRatingTest, ProgressBarFillsItsShareOfTheTrackAndOnlyWithinRange) {
    auto bar = make<CustomProgressView>(CGRectMake(0, 0, 100, 10));
    struct Case {
        double progress;
        uint32_t left, right;
    };
    const uint32_t green = 0xFF00FF00u, track = 0xFFAAAAAAu;
    // The samples at 25 and 75 are the middles of the two halves, and 0.5 fills up to 50. Values
    // outside 0 to 1 are not clamped: 1.2 leaves the whole track empty instead of filling it,
    // while exactly 1 still counts.
    for (const auto& c : {Case{0.5, green, track}, Case{1.2, track, track}, Case{-0.1, track, track}, Case{1, green, green}}) {
        SCOPED_TRACE(c.progress);
        bar->setProgress(c.progress);
        auto image = ViewRenderer::renderView(bar, 1);
        EXPECT_EQ(image->pixelAt(25, 5), c.left);
        EXPECT_EQ(image->pixelAt(75, 5), c.right);
    }
    bar->setProgress(0.5);
    // A null tint brings back the default green instead of leaving the bar without a colour.
    bar->setProgressTintColor(nullptr);
    EXPECT_TRUE(UIColorEqual(bar->progressTintColor(), UIColor::greenColor()));
    // An image becomes a repeating pattern of the bar's height.
    bar->setProgressImage(UIImage::imageWithSize({20, 10}, 1, 0xFFFF0000u));
    auto image = ViewRenderer::renderView(bar, 1);
    EXPECT_EQ(image->pixelAt(25, 5), 0xFFFF0000u);
    EXPECT_EQ(image->pixelAt(75, 5), track);
}

TEST_F(ProgressAndRatingTest, SpinnerGrowsItsArcThenTurnsUntilStoppedAndFades) {
    auto spinner = make<HYCircleLoadingView>(CGRectMake(0, 0, 40, 40));
    spinner->startAnimation();
    auto timer = spinner->timer();
    ASSERT_TRUE(timer);
    spinner->startAnimation();
    EXPECT_EQ(spinner->timer(), timer) << "a second start is ignored";
    // Ten ticks of 0.02 seconds add 0.03 each. The extra millisecond keeps the tenth tick from
    // being missed through rounding.
    advance(0.02 * 10 + 0.001);
    EXPECT_NEAR(spinner->anglePer(), 0.3, 1e-9);
    EXPECT_FALSE(spinner->layer()->animationForKey(HYCircleLoadingView::kRotationKey));
    // After 34 ticks the plain sum would be 1.02, so the exact 1 expected below depends on the
    // value being capped.
    advance(0.02 * 24);
    EXPECT_EQ(spinner->anglePer(), 1) << "34 ticks fill the arc exactly to 1";
    EXPECT_FALSE(spinner->timer());
    // The test keeps its own reference to the timer, so it can see that the timer was stopped and
    // not merely dropped by the spinner.
    EXPECT_FALSE(timer->isValid());
    auto rotation = spinner->layer()->animationForKey(HYCircleLoadingView::kRotationKey);
    ASSERT_TRUE(rotation);
    EXPECT_TRUE(std::isinf(rotation->repeatCount));
    advance(30);
    EXPECT_TRUE(spinner->layer()->animationForKey(HYCircleLoadingView::kRotationKey)) << "turns until stopped";

    spinner->stopAnimation();
    EXPECT_FALSE(spinner->isAnimating());
    // The alpha is 0 as soon as the stop is called. When the fade is over it returns to 1, with
    // the arc back at 0 and no animation left, so the spinner is ready for another start.
    EXPECT_EQ(spinner->alpha(), 0);
    advance(0.31);
    EXPECT_EQ(spinner->alpha(), 1);
    EXPECT_EQ(spinner->anglePer(), 0);
    EXPECT_TRUE(spinner->layer()->animationKeys().empty());

    // Stopping an idle spinner only fades it.
    spinner->stopAnimation();
    EXPECT_FALSE(spinner->timer());
    advance(0.31);
    EXPECT_EQ(spinner->alpha(), 1);
}

TEST_F(ProgressAndRatingTest, SpinnerDrawsItsArcFrom120Degrees) {
    auto spinner = make<HYCircleLoadingView>(CGRectMake(0, 0, 40, 40));
    spinner->setLineWidth(2);
    // A quarter of the arc spans 82.5 degrees, so a full one spans 330 and leaves a gap.
    spinner->setAnglePer(0.25);  // 120° to 202.5°
    auto image = ViewRenderer::renderView(spinner, 1);
    auto lit = [&](double deg) {
        double a = deg * M_PI / 180;
        // The samples lie 17.5 from the centre, on the line. Rounding down picks the pixel that
        // contains the point: 150 degrees gives 4.84 and 28.75, hence pixel (4, 28).
        int x = static_cast<int>(std::floor(20 + 17.5 * std::cos(a))), y = static_cast<int>(std::floor(20 + 17.5 * std::sin(a)));
        return (image->pixelAt(x, y) >> 24) > 100;
    };
    EXPECT_TRUE(lit(150));
    EXPECT_TRUE(lit(195));
    EXPECT_FALSE(lit(60));
    EXPECT_FALSE(lit(270));
}

}  // namespace
