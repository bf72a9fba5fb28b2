// The diagonal line, the weighted grid, the blurred backdrop, the parallax header and the
// callout bubble: sizes through their interfaces, lines and blur probed on renders.

#include <gtest/gtest.h>

#include <vector>

#include "platform/foundation/storage/Settings.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/indicators/AwardImageView.h"
#include "ui/widgets/scrolling/TarnexParallaxHeadView.h"
#include "ui/widgets/UIBiasView.h"
#include "ui/widgets/VXBlurView.h"
#include "ui/widgets/scrolling/VXGridView.h"

namespace {

// The top byte of a pixel is its alpha, so opaque black reads 0xFF000000. The limit of 100 out of
// 255 lets a pixel half covered by a line count, at about 127, while a faint antialiased edge
// stays blank.
bool inked(const Ref<UIImage>& image, int x, int y) { return (image->pixelAt(x, y) >> 24) > 100; }

class DrawnShapesTest : public UIKitTest {};

// The line's start is the frame's x plus 5, measured inside the view, so a frame at x 5 starts its
// line at 10. Rendering the line view itself, not its holder, leaves only this inner shift in the
// picture.
TEST_F(DrawnShapesTest, BiasLineRunsFromTheFramesOriginNotTheBounds) {
    struct Case {
        CGFloat x;
        int startX;  // where the line leaves the top edge
    };
    for (const auto& c : {Case{0, 5}, Case{5, 10}}) {
        SCOPED_TRACE(c.x);
        auto holder = make<UIView>(CGRectMake(0, 0, 80, 20));
        auto line = make<UIBiasView>(CGRectMake(c.x, 0, 60, 20));
        line->setLineWidth(2);
        holder->addSubview(line);
        auto image = ViewRenderer::renderView(line, 1);
        EXPECT_TRUE(inked(image, c.startX, 0));
        EXPECT_FALSE(inked(image, c.startX - 3, 0));
        // From (x + 5, 0) to (x + 55, 20) in the view's own coordinates.
        int endX = static_cast<int>(c.x) + 55;
        // With the frame at x 0 the line ends at 55 and is probed at pixel 54. With the frame at x
        // 5 it ends at 60, the view's full width, so that case is skipped.
        if (endX < 60) {
            EXPECT_TRUE(inked(image, endX - 1, 19));
        }
        EXPECT_FALSE(inked(image, 1, 19));
        // At x 30 the line has come down to (30 - 5) / 50 * 20 = 10, or to 8 when it starts at 10,
        // so a pixel at depth 2 has to be blank.
        EXPECT_FALSE(inked(image, 30, 2));
    }
    auto line = make<UIBiasView>(CGRectMake(0, 0, 60, 20));
    EXPECT_TRUE(UIColorEqual(line->backgroundColor(), UIColor::clearColor()));
    EXPECT_EQ(line->lineWidth(), 1);
    line->setLineColor(UIColor::colorWithWhite(0.6118, 1));
    // A width below one point is kept as given, not raised to 1.
    line->setLineWidth(0.5);
    EXPECT_EQ(line->lineWidth(), 0.5);
}

TEST_F(DrawnShapesTest, GridSizesFollowTheWeightsRoundedDown) {
    // The untouched grid splits both directions by the weights 0.8 and 1: 180 * 0.8 / 1.8 = 80
    // across and 90 * 0.8 / 1.8 = 40 down, with the rest going to the second column and row.
    auto grid = make<VXGridView>(CGRectMake(0, 0, 180, 90));
    EXPECT_EQ(grid->getColumnMargin(0), 80) << "0.8 of 1.8";
    EXPECT_EQ(grid->getColumnMargin(1), 100);
    EXPECT_EQ(grid->getRowMargin(0), 40);
    EXPECT_EQ(grid->getRowMargin(1), 50);
    // Three columns weighted [1, 2]: the third weighs 1; 101 points give 25, 50, 25.
    grid->setFrame(CGRectMake(0, 0, 101, 90));
    grid->setColumn(3);
    // The column count is set apart from the weights, and a column without a weight takes 1, so
    // the total is 1 + 2 + 1 = 4. The exact shares 25.25, 50.5 and 25.25 each lose their fraction,
    // and the widths add up to 100 of the 101 points.
    grid->setGridHorizontalSpaces({1, 2});
    EXPECT_EQ(grid->getColumnMargin(0), 25);
    EXPECT_EQ(grid->getColumnMargin(1), 50);
    EXPECT_EQ(grid->getColumnMargin(2), 25);
    // The line width is given in pixels.
    grid->setGridLineWidth(2);
    EXPECT_EQ(grid->gridLineWidth(), 2 / UIScreen::mainScreen()->scale());
}

TEST_F(DrawnShapesTest, GridDrawsInnerLinesAndTheFrameOnlyWhenAsked) {
    auto grid = make<VXGridView>(CGRectMake(0, 0, 180, 90));
    grid->setGridLineWidth(2);  // one point on a 2× screen, half on each side of its place
    auto image = ViewRenderer::renderView(grid, 1);
    // Collects where inked runs start along row y. Each x is compared with the last one stored, so
    // a run of one or two pixels gives a single entry, but a third pixel in a row would add
    // another. The image is captured by reference, which lets the same lambda read the second
    // rendering later.
    auto columnsAt = [&](int y) {
        std::vector<int> xs;
        for (int x = 0; x < 180; ++x)
            if (inked(image, x, y) && (xs.empty() || xs.back() != x - 1)) xs.push_back(x);
        return xs;
    };
    // A one-point line centred on x 80 half covers pixels 79 and 80, and the run is stored as 79.
    // Row 20 is chosen to stay clear of the horizontal line at y 40.
    EXPECT_EQ(columnsAt(20), std::vector<int>{79}) << "one inner vertical line, over x 80";
    EXPECT_TRUE(inked(image, 20, 39));
    EXPECT_FALSE(inked(image, 20, 2));

    grid->setFrameStroke(true);
    // The view has already been drawn once, so a redraw is asked for before the second rendering.
    grid->setNeedsDisplay();
    image = ViewRenderer::renderView(grid, 1);
    EXPECT_EQ(columnsAt(20).size(), 3u) << "and both outer edges";
    EXPECT_TRUE(inked(image, 0, 20));
    EXPECT_TRUE(inked(image, 179, 20));
    EXPECT_TRUE(inked(image, 20, 0));
}

TEST_F(DrawnShapesTest, BlurViewStaysClearOverThePlatformBlur) {
    auto blur = make<VXBlurView>(CGRectMake(0, 0, 100, 40));
    ASSERT_TRUE(blur->effectView());
    EXPECT_EQ(blur->effectView()->superview(), blur);
    EXPECT_EQ(blur->effectView()->frame(), blur->bounds());
    EXPECT_EQ(std::dynamic_pointer_cast<UIBlurEffect>(blur->effectView()->effect)->style(), UIBlurEffectStyleExtraLight);
    EXPECT_FALSE(blur->toolbar);
    EXPECT_TRUE(blur->clipsToBounds());
    // The view refuses a background colour and still reads back clear; a fill there would lie
    // between the blur and the content behind it.
    blur->setBackgroundColor(UIColor::redColor());
    EXPECT_TRUE(UIColorEqual(blur->backgroundColor(), UIColor::clearColor()));
    blur->setBlurTintColor(UIColor::redColor());
    EXPECT_TRUE(UIColorEqual(blur->blurTintColor(), UIColor::redColor()));

    // Over red and blue halves the blur mixes them at the seam and lightens both.
    auto root = make<UIView>(CGRectMake(0, 0, 100, 40));
    auto red = make<UIView>(CGRectMake(0, 0, 50, 40));
    red->setBackgroundColor(UIColor::redColor());
    auto blue = make<UIView>(CGRectMake(50, 0, 50, 40));
    blue->setBackgroundColor(UIColor::blueColor());
    root->addSubview(red);
    root->addSubview(blue);
    root->addSubview(blur);
    // The common parent is rendered, with the blur added last, because the blur needs the two
    // coloured halves behind it in the same picture.
    auto image = ViewRenderer::renderView(root, 1);
    uint32_t seam = image->pixelAt(50, 20), left = image->pixelAt(5, 20);
    // Pixel 50 is the first one of the blue half, so the red found there has been carried across
    // the seam. Green serves as the measure because neither half contains it.
    EXPECT_GT((seam >> 16) & 0xFF, (seam >> 8) & 0xFF);
    EXPECT_GT(seam & 0xFF, (seam >> 8) & 0xFF);
    // Pure red has no green, so a green value above 150 shows the lightening and not the view
    // behind.
    EXPECT_GT((left >> 8) & 0xFF, 150u) << "extra light";
    EXPECT_GT((left >> 16) & 0xFF, left & 0xFF) << "red still shows through";

    // On system version 7 a toolbar is kept for its tint and follows the bounds.
    Settings::shared()->set("device.systemVersion", "7.1.2");
    // The toolbar is already there when construction ends, so the system version has to be set
    // before the view is made.
    auto seven = make<VXBlurView>(CGRectMake(0, 0, 100, 40));
    ASSERT_TRUE(seven->toolbar);
    EXPECT_FALSE(seven->toolbar->superview());
    seven->setBlurTintColor(UIColor::redColor());
    EXPECT_TRUE(UIColorEqual(seven->toolbar->barTintColor, UIColor::redColor()));
    seven->setFrame(CGRectMake(0, 0, 120, 50));
    // The toolbar has no superview, so autoresizing cannot carry it to the new size; the layout
    // pass runs before its frame is checked.
    seven->layoutIfNeeded();
    EXPECT_EQ(seven->toolbar->frame(), CGRectMake(0, 0, 120, 50));
}

// A strip of the test's own that records what the header hands it.
class RecordingStrip : public ParallaxPhotoStrip {
public:
    using ParallaxPhotoStrip::ParallaxPhotoStrip;
    void setDelegate(const Weak<NSObject>& d) override { delegate = d; }
    // Missing photos and an empty list are both recorded as 0, which is also the starting value,
    // so a 0 does not tell whether the call was made.
    void setData(const std::optional<std::vector<Ref<NSObject>>>& photos) override { data = photos ? photos->size() : 0; }
    // The offset is copied at the moment of the call, so the vector keeps the order of the scroll
    // reports.
    void phscrollViewDidScroll(const Ref<UIScrollView>& list) override { offsets.push_back(list->contentOffset().y); }
    Weak<NSObject> delegate;
    size_t data = 0;
    std::vector<double> offsets;
};

class ParallaxTest : public DrawnShapesTest {
protected:
    void SetUp() override {
        DrawnShapesTest::SetUp();
        // The maker is a static shared by all headers and is used while a header is built, so it
        // has to be in place before a test makes one.
        TarnexParallaxHeadView::photoStripMaker = [](CGRect frame) { return make<RecordingStrip>(frame); };
    }
    void TearDown() override {
        // Cleared so that the recording strip does not leak into tests that run afterwards.
        TarnexParallaxHeadView::photoStripMaker = nullptr;
        DrawnShapesTest::TearDown();
    }
    static Ref<UIScrollView> list(double offsetY) {
        auto l = make<UIScrollView>(CGRectMake(0, 0, 375, 600));
        l->setContentSize({375, 2000});
        l->setContentOffset({0, offsetY});
        return l;
    }
};

// In style 2 the picture's top follows the offset and its height is 200 minus the offset, never
// below 0. Pulling to -50 gives 250 points; scrolling to 300 would give -100 and is held at 0.
TEST_F(ParallaxTest, StyleTwoStretchesWhenPulledShrinksToZeroAndStretchesTheStrip) {
    auto header = make<TarnexParallaxHeadView>(CGRectMake(0, 0, 375, 200), 2);
    auto strip = std::dynamic_pointer_cast<RecordingStrip>(header->constaionView());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->frame(), CGRectMake(0, 0, 375, 200));
    EXPECT_EQ(header->imageView()->frame(), header->bounds());
    // A pulled picture starts above the header, at y -50 for example, and clipping would cut that
    // part off.
    EXPECT_FALSE(header->clipsToBounds());

    header->scrollViewDidScroll(list(-50));
    EXPECT_EQ(header->imageView()->frame(), CGRectMake(0, -50, 375, 250));
    header->scrollViewDidScroll(list(300));
    EXPECT_EQ(header->imageView()->frame(), CGRectMake(0, 300, 375, 0));
    // The strip receives the list's own offsets, without the limit that is applied to the
    // picture's height.
    EXPECT_EQ(strip->offsets, (std::vector<double>{-50, 300}));

    // The list's top inset counts as the page's top.
    header->setContentInsertTop(64);
    // The inset is subtracted first: 14 - 64 = -50, which gives the same frame as the plain pull
    // above.
    header->scrollViewDidScroll(list(14));
    EXPECT_EQ(header->imageView()->frame(), CGRectMake(0, -50, 375, 250));
}

TEST_F(ParallaxTest, StylesZeroAndOneMoveOnlyOnTheirSideAndStyleZeroIsNotTaken) {
    struct Case {
        long style;
        double offset;
        CGRect frame;
    };
    // Style 0 answers only to pulling (200 + 40 = 240) and style 1 only to scrolling up (200 - 30
    // = 170). On the other side each keeps its full frame, and at 260 the height of style 1 stops
    // at 0.
    for (const auto& c : {Case{0, -40, {0, -40, 375, 240}}, Case{0, 30, {0, 0, 375, 200}}, Case{1, 30, {0, 30, 375, 170}},
                          Case{1, -40, {0, 0, 375, 200}}, Case{1, 260, {0, 260, 375, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.offset);
        auto header = make<TarnexParallaxHeadView>(CGRectMake(0, 0, 375, 200), c.style);
        header->scrollViewDidScroll(list(c.offset));
        EXPECT_EQ(header->imageView()->frame(), c.frame);
        auto strip = std::dynamic_pointer_cast<RecordingStrip>(header->constaionView());
        EXPECT_TRUE(strip->offsets.empty());
    }
    auto header = make<TarnexParallaxHeadView>(CGRectMake(0, 0, 375, 200));
    header->setStyle(2);
    // The setter ignores 0 and leaves the 2 in place, although the constructor accepts 0, as the
    // cases above show.
    header->setStyle(0);
    EXPECT_EQ(header->style(), 2);
    EXPECT_TRUE(make<TarnexParallaxHeadView>()->subviews().empty());
}

TEST_F(ParallaxTest, DataAndDelegateReachTheStripAndAnEmptyListKeepsThePicture) {
    auto header = make<TarnexParallaxHeadView>(CGRectMake(0, 0, 375, 200), 2);
    auto strip = std::dynamic_pointer_cast<RecordingStrip>(header->constaionView());
    auto owner = make<NSObject>();
    header->setDelegate(owner);
    EXPECT_EQ(strip->delegate.lock(), owner);
    auto picture = UIImage::imageNamed("bg_video_default.png");
    header->imageView()->setImage(picture);
    // Neither missing nor empty data clears the picture, so it stays as the fallback while there
    // are no photos. The first non-empty list removes it, since the strip then has something to
    // show.
    header->setData(std::nullopt);
    header->setData(std::vector<Ref<NSObject>>{});
    EXPECT_EQ(header->imageView()->image(), picture);
    EXPECT_EQ(strip->data, 0u);
    header->setData(std::vector<Ref<NSObject>>{make<NSObject>(), make<NSObject>()});
    EXPECT_FALSE(header->imageView()->image());
    EXPECT_EQ(strip->data, 2u);
    EXPECT_EQ(header->data().size(), 2u);

    // With no strip registered the header still works on its picture alone.
    TarnexParallaxHeadView::photoStripMaker = nullptr;
    auto bare = make<TarnexParallaxHeadView>(CGRectMake(0, 0, 375, 200), 2);
    EXPECT_FALSE(bare->constaionView());
    bare->scrollViewDidScroll(list(-20));
    EXPECT_EQ(bare->imageView()->frame(), CGRectMake(0, -20, 375, 220));
}

TEST_F(DrawnShapesTest, BubblePointerTipIsDrawnAtItsDistance) {
    // The factor 0.5 puts the pointer at half the width, 0.5 * 120 = 60. The tip lies at y 2, so
    // the row at y 0 above it stays blank.
    auto bubble = make<AwardImageView>(CGRectMake(0, 0, 120, 100), 0.5);
    bubble->drawImage();
    auto image = ViewRenderer::renderView(bubble, 1);
    EXPECT_TRUE(inked(image, 60, 4)) << "near the tip at (60, 2)";
    EXPECT_FALSE(inked(image, 60, 0));
    // Ten points to the side at this height is still outside the pointer, which shows that it
    // narrows towards its tip instead of filling the top edge.
    EXPECT_FALSE(inked(image, 50, 6)) << "beside the pointer";
    EXPECT_EQ(image->pixelAt(60, 50), 0xFF000000u);
    EXPECT_FALSE(inked(image, 0, 99)) << "the rounded corner";
}

}  // namespace
