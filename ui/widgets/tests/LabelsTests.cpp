// The small labels: the struck-through price, tags, the responder label, the half-break
// label, the foldable row, the glowing moving label and the label cloud.

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ViewRenderer.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/labels/ComboLabel.h"
#include "ui/widgets/labels/DFLabelCloudView.h"
#include "ui/widgets/labels/DFMovingLabel.h"
#include "ui/widgets/labels/LineLabel.h"
#include "ui/widgets/labels/RQHalfBreakLabel.h"
#include "ui/widgets/labels/TagsLabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/labels/UIResponderLabel.h"

using namespace UIColor_VXCommon;

namespace {

class LabelsTest : public UIKitTest {};

TEST_F(LabelsTest, LineLabelStrikesItsWholeWidthAtHalfItsHeightInTheTextColour) {
    auto label = make<LineLabel>(CGRectMake(0, 0, 60, 21));
    label->textColor = UIColor::redColor();
    label->setText("¥120");
    // Scale 1 maps a point to a pixel. The label is 21 points high, so its middle is row 10, and x
    // 0, 30 and 59 sample both ends and the centre of the 60-point width. 0xFFFF0000 is opaque red
    // with alpha in the top byte.
    auto image = ViewRenderer::renderView(label, 1);
    for (int x : {0, 30, 59}) EXPECT_EQ(image->pixelAt(x, 10), 0xFFFF0000u) << x;
    // Shifting by 24 leaves only the alpha. Empty pixels in rows 9 and 11 show the line is a
    // single row thick.
    EXPECT_EQ(image->pixelAt(1, 9) >> 24, 0u);
    EXPECT_EQ(image->pixelAt(1, 11) >> 24, 0u);
    // A new height moves the middle, so a frame change has to ask for a redraw or the old line
    // would stay off centre.
    label->setFrame(CGRectMake(0, 0, 60, 20));
    EXPECT_TRUE(label->needsDisplay());
}

TEST_F(LabelsTest, TagsLabelSwitchesBetweenGreyAndBlue) {
    auto tag = make<TagsLabel>(CGRectMake(0, 0, 40, 16));
    EXPECT_EQ(tag->layer()->borderWidth, 0.5);
    EXPECT_EQ(tag->layer()->cornerRadius, 2);
    EXPECT_EQ(tag->font()->pointSize(), 10);
    EXPECT_EQ(tag->textAlignment, NSTextAlignmentCenter);
    // On first and then off, so the grey checks prove the colours are put back and not merely left
    // at their starting values.
    tag->setIsHighLight(true);
    EXPECT_TRUE(UIColorEqual(tag->textColor, vx_blue()));
    EXPECT_TRUE(UIColorEqual(tag->layer()->borderColor, vx_blue_100()));
    tag->setIsHighLight(false);
    EXPECT_TRUE(UIColorEqual(tag->textColor, vx_grey_400()));
    EXPECT_TRUE(UIColorEqual(tag->layer()->borderColor, vx_grey_300()));
    auto responder = make<UIResponderLabel>(CGRectZero);
    EXPECT_TRUE(responder->canBecomeFirstResponder());
    EXPECT_TRUE(responder->canResignFirstResponder());
}

TEST_F(LabelsTest, HalfBreakLabelCutsTheLineItEndsWithToTheConstrainedWidth) {
    useFixedAdvanceText();
    // 20-point CJK glyphs: 10 to a 200-point line.
    auto label = make<RQHalfBreakLabel>(CGRectMake(0, 0, 200, 300));
    EXPECT_EQ(label->constrainedWidth, 100);
    EXPECT_TRUE(UIColorEqual(label->backgroundColor(), UIColor::whiteColor()));
    // 43 glyphs need five lines of up to ten, so the limit of two leaves text over and forces a
    // cut in the second line.
    label->text =
        std::string("一二三四五六七八九十") + "一二三四五六七八九十" + "一二三四五六七八九十" + "一二三四五六七八九十" + "一二三";
    label->maxNumberLine = 2;
    auto lines = label->drawnLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "一二三四五六七八九十");
    EXPECT_EQ(lines[0].origin, CGPointMake(0, 0));
    // The ellipsis takes three bytes in UTF-8, hence the last three bytes are compared.
    EXPECT_EQ(lines[1].text.substr(lines[1].text.size() - 3), "…");
    // A CJK glyph is also three bytes: five make 15, plus 4 is 19, so fewer than 19 bytes means at
    // most five glyphs before the ellipsis, the 100 points allowed.
    EXPECT_LT(lines[1].text.size(), std::string("一二三四五").size() + 4);
    EXPECT_GT(lines[1].origin.y, 0);

    // A line narrower than the constrained width is drawn as it is, flushed right.
    label->text = "一二三";
    label->maxNumberLine = 0;
    label->textAlignment = 2;
    lines = label->drawnLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "一二三");
    // Three 20-point glyphs are 60 wide, and 200 - 60 = 140.
    EXPECT_EQ(lines[0].origin.x, 140);

    // Without a line limit the last line that fits the height is the one cut.
    auto low = make<RQHalfBreakLabel>(CGRectMake(0, 0, 200, 50));
    // Twelve glyphs make one full line of ten and a second of two, and 50 points of height hold
    // both.
    low->text = label->text + label->text + label->text + label->text;
    lines = low->drawnLines();
    EXPECT_EQ(lines.size(), 2u);
    // Five points cannot hold even one line, so the result is empty rather than a clipped line.
    EXPECT_TRUE(make<RQHalfBreakLabel>(CGRectMake(0, 0, 200, 5))->drawnLines().empty());
}

class HeightDelegate : public ComboLabelDelegate {
public:
    // Keeps the heights in call order, so a test can check both their values and that no extra
    // call came.
    void comboLabel_didHeightChanged(const Ref<ComboLabel>&, double height) override { heights.push_back(height); }
    std::vector<double> heights;
};

TEST_F(LabelsTest, ComboLabelFoldsOnlyWhenTheSummaryDoesNotFit) {
    useFixedAdvanceText();
    auto root = make<UIViewController>();
    showWindow(root);
    auto combo = make<ComboLabel>(CGRectMake(0, 100, 320, 44));
    root->view()->addSubview(combo);
    auto delegate = std::make_shared<HeightDelegate>();
    combo->delegate = delegate;
    combo->setFoldTitle("简介");
    // Two glyphs at a fixed advance of 14 points each.
    EXPECT_EQ(combo->titleLabel()->frame().size.width, 28);
    const CGFloat arrowX = combo->arrowView()->frame().origin.x;
    EXPECT_EQ(CGRectGetMaxX(combo->arrowView()->frame()), 310);
    EXPECT_EQ(combo->summaryLabel()->frame().origin.x, 48);
    EXPECT_EQ(CGRectGetMaxX(combo->summaryLabel()->frame()), arrowX - 10);
    // The line is half a point thick and sits inside the row: 44 - 0.5 = 43.5.
    EXPECT_EQ(combo->bottomLine()->frame(), CGRectMake(0, 43.5, 320, 0.5));

    // Setting a summary decides anew whether folding is on, and the arrow's visibility follows
    // that decision.
    combo->setSummary("北京大学");
    EXPECT_FALSE(combo->foldEnabled()) << "the summary fits";
    EXPECT_TRUE(combo->arrowView()->isHidden());
    combo->setSummary("毕业于北京大学数学系，十年高中数学教学经验，擅长竞赛辅导");
    EXPECT_TRUE(combo->foldEnabled());
    EXPECT_FALSE(combo->arrowView()->isHidden());

    combo->setUnFoldTitle("收起");
    combo->contentViewHeight = 80;
    combo->contentView();
    // Height, title and line change at once on the tap; only the arrow's turn needs time to pass,
    // which is why it is checked after the advance.
    tap(combo);
    EXPECT_FALSE(combo->isFold());
    // The 44-point row plus the 80 points of content; the bottom line moves along to 124 - 0.5.
    EXPECT_EQ(combo->frame().size.height, 124);
    EXPECT_EQ(combo->contentView()->frame().size.height, 80);
    EXPECT_TRUE(combo->summaryLabel()->isHidden());
    EXPECT_EQ(combo->titleLabel()->text(), "收起");
    EXPECT_EQ(combo->bottomLine()->frame().origin.y, 123.5);
    advance(0.25);
    // After a half turn the matrix entry a is cos(180°) = -1, compared with a tolerance because
    // the angle is a rounded pi.
    EXPECT_NEAR(combo->arrowView()->transform().a, -1, 1e-9) << "pointing up";
    combo->setIsFold(false);
    EXPECT_EQ(delegate->heights, std::vector<double>{124}) << "the same value does nothing";
    tap(combo);
    EXPECT_TRUE(combo->isFold());
    EXPECT_EQ(combo->frame().size.height, 44);
    EXPECT_EQ(combo->titleLabel()->text(), "简介");
    EXPECT_EQ(delegate->heights, (std::vector<double>{124, 44}));
    advance(0.25);
    EXPECT_TRUE(CGAffineTransformIsIdentity(combo->arrowView()->transform()));

    // The row is folded at this point, so a tap that still worked would unfold it and show up in
    // the next check.
    combo->setFoldEnabled(false);
    tap(combo);
    EXPECT_TRUE(combo->isFold()) << "taps do nothing while folding is off";
}

class FinishRecorder : public DFMovingLabelDelegate {
public:
    void movingFinishedWithIndex(long index) override { finished.push_back(index); }
    std::vector<long> finished;
};

TEST_F(LabelsTest, MovingLabelSizesForItsGlowAndReportsItsIndexWhenItArrives) {
    useFixedAdvanceText();
    auto label = make<DFMovingLabel>("数学");
    EXPECT_EQ(label->text(), "数学");
    EXPECT_EQ(label->glowAmount, 30);
    EXPECT_TRUE(UIColorEqual(label->glowColor, UIColor::redColor()));
    EXPECT_TRUE(UIColorEqual(label->textColor, UIColor::whiteColor()));
    label->setFrame(CGRectMake(5, 6, 0, 0));
    // Only the size is recomputed; the origin set just before must survive.
    label->fixSizeWithFontSize(20);
    EXPECT_EQ(label->frame().origin, CGPointMake(5, 6));
    // Two 20-point glyphs are 40 wide and the glow adds its 30 once, giving 70. The height has
    // only a lower bound, since it depends on the font's line height.
    EXPECT_EQ(label->frame().size.width, 40 + 30);
    EXPECT_GT(label->frame().size.height, 30 + 19);

    auto recorder = std::make_shared<FinishRecorder>();
    label->delegate = recorder;
    // The frame jumps to the end point immediately while the movement is still running, so the
    // frame cannot tell that the label has arrived; the delegate call does.
    label->startAnimationWithStartPostion_EndPostion_Index_AndDuration({-70, 60}, {320, 60}, 7, 3);
    EXPECT_EQ(label->frame().origin, CGPointMake(320, 60)) << "the model value is the end";
    // 2.9 and then 3.1 seconds bracket the 3-second duration, so a report that comes early or late
    // fails.
    advance(2.9);
    EXPECT_TRUE(recorder->finished.empty());
    advance(0.2);
    EXPECT_EQ(recorder->finished, std::vector<long>{7});
}

TEST_F(LabelsTest, LabelCloudGrowsToFifteenLabelsThatStayInTheBandAndStopsWithTheView) {
    auto cloud = make<DFLabelCloudView>(CGRectMake(0, 0, 320, 320));
    // Held weakly so the test can look at the timer after the cloud is gone without keeping it
    // alive itself.
    Weak<NSTimer> timer = cloud->timer();
    // Eighty seconds in steps of two run well beyond fifteen labels, so the cap is checked while
    // the cloud grows and after it is full.
    for (int tick = 0; tick < 40; ++tick) {
        advance(2);
        EXPECT_LE(cloud->movingLabels().size(), DFLabelCloudView::kMaxLabels);
        for (const auto& label : cloud->movingLabels()) {
            CGRect f = label->frame();
            EXPECT_GE(f.origin.y, 50);
            EXPECT_LE(CGRectGetMaxY(f), 320) << "inside the band";
            EXPECT_EQ(f.origin.x, 320) << "each move ends at the band's right edge";
        }
    }
    ASSERT_EQ(cloud->movingLabels().size(), 15u);
    EXPECT_EQ(cloud->movingLabels()[3]->text(), "String3");
    // Text and tag both carry the zero-based order in which the label was added.
    EXPECT_EQ(cloud->movingLabels()[3]->tag, 3);
    EXPECT_GE(cloud->movingLabels()[3]->font()->pointSize(), 20);
    EXPECT_LE(cloud->movingLabels()[3]->font()->pointSize(), 40);

    // A band lower than a label keeps it at 50 rather than drawing from an empty range.
    auto low = make<DFLabelCloudView>(CGRectMake(0, 0, 320, 60));
    // From 50 down to 60 there are only 10 points, less than the smallest font size of 20, so no
    // start position would fit the label.
    advance(2);
    ASSERT_EQ(low->movingLabels().size(), 1u);
    EXPECT_EQ(low->movingLabels()[0]->frame().origin.y, 50);

    // These are the last references the test holds. Time is then advanced so that a timer still
    // running would get its chance to fire.
    cloud.reset();
    low.reset();
    advance(2);
    // Either outcome counts as stopped: the timer is destroyed, or something still holds it but it
    // has been invalidated. Testing expired() first keeps lock() from being dereferenced when
    // empty.
    EXPECT_TRUE(timer.expired() || !timer.lock()->isValid());
}

}  // namespace
