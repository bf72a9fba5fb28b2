/*
 * Exercises three segmented controls through taps, setter calls and layout passes, and pins down
 * where they differ. The line control and the bordered control report through value-changed
 * events, the custom one through a callback given to its constructor. A tap on the selected
 * segment is silent in the first two but reported by the custom control. Setting the index from
 * code is reported by the bordered control, by the line control only in its one-argument form, and
 * by the custom control not at all. Controls that get tapped are passed through host() first.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "ui/widgets/controls/CustomSegmentControl.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/controls/VXSegmentedControl.h"
#include "ui/widgets/tests/ControlsTestSupport.h"

namespace {
class SegmentControlTest : public ControlsTest {
protected:
    // Three titles in a width of 320 give the 320 / 3 = 106.67 points per segment that many
    // expected values below are built on.
    Ref<LineSegmentControl> lineControl(std::vector<std::string> titles = {"课程", "详情", "评价"}) {
        return make<LineSegmentControl>(CGRectMake(0, 0, 320, 44), titles);
    }
};

// Reads the selected flag of each button in order, so one comparison shows both that the right
// segment is selected and that the others are not.
std::vector<bool> selection(const std::vector<Ref<UIButton>>& buttons) {
    std::vector<bool> out;
    for (const auto& b : buttons) out.push_back(b->isSelected());
    return out;
}

TEST_F(SegmentControlTest, LineSegmentsShareTheWidthLessTheirSpaceAndTheEdges) {
    struct Case {
        CGFloat edge, space, width;
        std::vector<CGFloat> xs;
    };
    // The space is taken on both sides of each segment: (320 - 6 * 20) / 3 = 66.67 wide, and the
    // second starts at 20 + 66.67 + 40 = 126.67. The edge is taken once at each end of the
    // control: (320 - 2 * 5) / 3 = 103.33 wide, and the second starts at 5 + 103.33 = 108.33.
    for (const Case& c : {Case{0, 20, 66.67, {20, 126.67, 233.33}}, Case{5, 0, 103.33, {5, 108.33, 211.67}}}) {
        SCOPED_TRACE(c.edge);
        auto control = lineControl();
        control->setEdgeOffset(c.edge);
        control->setSpaceOffset(c.space);
        for (size_t i = 0; i < 3; ++i) {
            auto button = control->btnAtIndex(static_cast<long>(i));
            ASSERT_TRUE(button);
            EXPECT_EQ(button, control->btnArray()[i]);
            // Button tags start at 100, so a tag is not itself an index; code that maps one to the
            // other has to keep this offset.
            EXPECT_EQ(button->tag, 100 + static_cast<long>(i));
            EXPECT_NEAR(button->frame().origin.x, c.xs[i], 0.01);
            EXPECT_NEAR(button->frame().size.width, c.width, 0.01);
            EXPECT_DOUBLE_EQ(button->frame().size.height, 44);
        }
    }
    // One past the last index gives a null button, not an error.
    EXPECT_FALSE(lineControl()->btnAtIndex(3));
}

TEST_F(SegmentControlTest, TheUnderlineIsOneSegmentLongOnlyWhenMadeFromButtons) {
    std::vector<Ref<UIButton>> two{UIButton::buttonWithType(UIButtonTypeCustom), UIButton::buttonWithType(UIButtonTypeCustom)};
    EXPECT_DOUBLE_EQ(make<LineSegmentControl>(CGRectMake(0, 0, 320, 44), two)->lineWidth(), 160);
    EXPECT_DOUBLE_EQ(lineControl()->lineWidth(), 320.0 / 3);  // titles go through the buttons form
    auto bare = make<LineSegmentControl>(CGRectMake(0, 0, 320, 44));
    // With no buttons there is no segment width to take, and the length stays 0.
    EXPECT_DOUBLE_EQ(bare->lineWidth(), 0);
    EXPECT_TRUE(bare->btnArray().empty());
}

TEST_F(SegmentControlTest, TheCursorShowsOnlyWithALineColourAndSitsCentredUnderTheSelectedSegment) {
    auto control = host(lineControl());
    EXPECT_FALSE(control->cursorView()->superview());  // the image look: no underline
    control->setLineWidth(50);
    control->setLineHeight(3);
    control->setLineColor(UIColor_VXCommon::vx_orange());
    layout();
    auto cursor = control->cursorView();
    ASSERT_EQ(cursor->superview(), control);
    EXPECT_NEAR(cursor->frame().size.width, 320.0 / 3, 1e-9);
    // The line is centred across the segment-wide cursor and rests on the bottom: x is (106.67 -
    // 50) / 2 = 28.33, and y is 44 - 3 = 41.
    EXPECT_EQ(control->lineView()->frame(), CGRectMake((320.0 / 3 - 50) / 2, 41, 50, 3));
    EXPECT_NEAR(cursor->center().x, control->btnAtIndex(0)->center().x, 1e-9);

    tap(control->btnAtIndex(2));
    EXPECT_NEAR(cursor->center().x, control->btnAtIndex(2)->center().x, 1e-9);
    // The centre checked above is already the final one; the slide is only a layer animation on
    // top of it. It lasts 0.25 s, so it must be gone after the advance of 0.3 s.
    auto move = cursor->layer()->animationForKey("position");
    ASSERT_TRUE(move);
    EXPECT_DOUBLE_EQ(move->duration, 0.25);
    advance(0.3);
    EXPECT_FALSE(cursor->layer()->animationForKey("position"));
    // The last subview is drawn in front, so this guards the stacking order against the cursor
    // that was added later.
    EXPECT_EQ(control->subviews().back(), control->bottomLine());  // the hairline stays in front
}

TEST_F(SegmentControlTest, LineSegmentEventsFollowTheirOperation) {
    struct Case {
        const char* name;
        std::function<void(SegmentControlTest&, const Ref<LineSegmentControl>&)> act;
        int events;
        long index;
        std::vector<bool> selected;
    };
    // The one-argument setter sends an event even for the current index, while the two-argument
    // form sends none. An index that names no segment is still stored, as the 7 shows, but it
    // clears the selection and sends nothing.
    const std::vector<Case> cases{
        {"tap on another segment", [](auto& t, auto& c) { t.tapView(c->btnAtIndex(1)); }, 1, 1, {false, true, false}},
        {"tap on the selected segment", [](auto& t, auto& c) { t.tapView(c->btnAtIndex(0)); }, 0, 0, {true, false, false}},
        {"setCurrentIndex: with the current index", [](auto&, auto& c) { c->setCurrentIndex(0); }, 1, 0, {true, false, false}},
        {"setCurrentIndex: with another index", [](auto&, auto& c) { c->setCurrentIndex(2); }, 1, 2, {false, false, true}},
        {"setCurrentIndex: naming no segment", [](auto&, auto& c) { c->setCurrentIndex(7); }, 0, 7, {false, false, false}},
        {"animated form, current index", [](auto&, auto& c) { c->setCurrentIndex(0, true); }, 0, 0, {true, false, false}},
        {"animated form, another index", [](auto&, auto& c) { c->setCurrentIndex(2, true); }, 0, 2, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh control, since the expected counts and selections assume that it
        // starts at index 0 with no events sent.
        auto control = host(lineControl());
        control->setLineColor(UIColor_VXCommon::vx_orange());
        auto events = countValueChanged(control);
        c.act(*this, control);
        EXPECT_EQ(events->count, c.events);
        EXPECT_EQ(control->currentIndex(), c.index);
        EXPECT_EQ(selection(control->btnArray()), c.selected);
        control->removeFromSuperview();
    }
}

TEST_F(SegmentControlTest, AnIndexNamingNoSegmentLeavesTheCursorUnderTheLastRealOne) {
    auto control = host(lineControl());
    control->setLineColor(UIColor_VXCommon::vx_orange());
    control->setCurrentIndex(1);
    CGFloat x = control->cursorView()->center().x;
    // The index moves on to 9 but there is no button to align with, so the cursor must keep its
    // place even through the layout pass that follows.
    control->setCurrentIndex(9);
    layout();
    EXPECT_DOUBLE_EQ(control->cursorView()->center().x, x);
}

TEST_F(SegmentControlTest, RebuildingKeepsTheHairlineItsFlagAndTheIndex) {
    auto control = lineControl();
    auto hairline = control->viewWithTag(LineSegmentControl::kBottomLineTag);
    ASSERT_TRUE(hairline);
    // The hairline starts at y = 44, just below the control's own 44-point height, so it would be
    // cut off if the control clipped its subviews.
    EXPECT_EQ(hairline->frame(), CGRectMake(0, 44, 320, 0.5));
    control->setHiddenbottomLine(true);
    control->setCurrentIndex(1, false);
    // Keeps the old buttons alive past the rebuild, so that their removal from the control can be
    // checked.
    auto old = control->btnArray();

    control->setTitleArray(std::vector<std::string>{"免费排行", "畅销排行"});
    EXPECT_EQ(control->viewWithTag(LineSegmentControl::kBottomLineTag), hairline);
    EXPECT_TRUE(hairline->isHidden());
    for (const auto& button : old) EXPECT_FALSE(button->superview());
    ASSERT_EQ(control->btnArray().size(), 2u);
    EXPECT_EQ(control->btnAtIndex(1)->currentTitle(), "畅销排行");
    // Index 1 was chosen while there were three segments, and the rebuild applies it to the new
    // pair.
    EXPECT_EQ(selection(control->btnArray()), (std::vector<bool>{false, true}));
    // Two segments get 320 / 2 = 160 points each, and the second is set in by the default space of
    // 20: 160 + 20 = 180.
    EXPECT_DOUBLE_EQ(control->btnAtIndex(1)->frame().origin.x, 180);

    control->setTitleArray(std::nullopt);  // nothing changes nothing
    EXPECT_EQ(control->btnArray().size(), 2u);
    control->setBtnArray(std::nullopt);  // rebuilds the same buttons
    EXPECT_EQ(control->btnArray().size(), 2u);
    // The same button went through the setup twice. A count of 2 would mean that the action was
    // added again and that one tap would be handled twice.
    EXPECT_EQ(control->btnAtIndex(0)->actionCount(UIControlEventTouchUpInside), 1u);
}

TEST_F(SegmentControlTest, StyleSettersReachEverySegmentAtOnce) {
    auto control = lineControl();
    auto green = UIColor_VXCommon::vx_green();
    auto image = UIImage_utils::imageWithColor(UIColor_VXCommon::vx_orange_50());
    control->setTitleSelectColor(green);
    control->setSelectedImage(image);
    for (const auto& button : control->btnArray()) {
        // The combined state needs a value of its own: a UIKit button falls back to its normal
        // style for a state that was not set, which would show while a selected segment is
        // pressed.
        for (UIControlState state : std::vector<UIControlState>{UIControlStateHighlighted, UIControlStateSelected,
                                                                UIControlStateSelected | UIControlStateHighlighted})
            EXPECT_TRUE(UIColorEqual(button->titleColorForState(state), green));
        EXPECT_EQ(button->backgroundImageForState(UIControlStateHighlighted), image);
        EXPECT_FALSE(button->adjustsImageWhenHighlighted);
    }
}

TEST_F(SegmentControlTest, CustomSegmentsAreWholePointsWithShortDividersAndReportEveryTap) {
    std::vector<long> told;
    // The callback holds a reference to the vector, which is declared before the control and
    // therefore outlives it.
    auto control =
        host(make<CustomSegmentControl>(CGRectMake(0, 0, 320, 48), std::vector<std::string>{"全部", "待付款", "待评价"},
                                        [&](long index) { told.push_back(index); }));
    ASSERT_EQ(control->btnItems.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // A third of 320 is 106.67, which becomes 107 whole points. The three segments then cover
        // 321 points, one more than the control.
        EXPECT_EQ(control->btnItems[i]->frame(), CGRectMake(107.0 * static_cast<CGFloat>(i), 0, 107, 48));
        // Nothing is selected at the start, unlike the bordered control, which selects its first
        // segment.
        EXPECT_FALSE(control->btnItems[i]->isSelected());
    }
    std::vector<CGRect> dividers;
    for (const auto& view : control->subviews())
        if (!isKindOf<UIButton>(view)) dividers.push_back(view->frame());
    // There is one divider fewer than there are segments, each at the start of the next segment.
    // They leave 10 points free above and below: 48 - 2 * 10 = 28.
    EXPECT_EQ(dividers, (std::vector<CGRect>{CGRectMake(107, 10, 0.5, 28), CGRectMake(214, 10, 0.5, 28)}));

    tap(control->btnItems[1]);
    tap(control->btnItems[1]);
    EXPECT_EQ(told, (std::vector<long>{1, 1}));
    EXPECT_TRUE(control->btnItems[1]->isSelected());
    control->setCurrentSelectIndex(2);
    EXPECT_EQ(told.size(), 2u);  // by call: no report
    EXPECT_EQ(selection(control->btnItems), (std::vector<bool>{false, false, true}));

    auto counted = make<NSAttributedString>("待付款\n3");
    control->setAttributedTitle(counted, 1, UIControlStateNormal);
    EXPECT_EQ(control->btnItems[1]->attributedTitleForState(UIControlStateNormal), counted);
}

TEST_F(SegmentControlTest, SegmentedControlSizesItsSegmentsAndRefusesFewerThanTwo) {
    auto control = make<VXSegmentedControl>(CGRectMake(0, 0, 150, 29), std::vector<std::string>{"课程", "课表"});
    ASSERT_EQ(control->itemsArray.size(), 2u);
    // Two titles split the width evenly, 150 / 2 = 75, and the single divider stands where the
    // second segment begins.
    EXPECT_EQ(control->itemsArray[1]->frame(), CGRectMake(75, 0, 75, 29));
    ASSERT_EQ(control->linesArray.size(), 1u);
    EXPECT_EQ(control->linesArray[0]->frame(), CGRectMake(75, 0, 1, 29));
    EXPECT_EQ(control->bgView->layer()->cornerRadius, 3);
    EXPECT_TRUE(control->itemsArray[0]->isSelected());

    control->setFrame(CGRectMake(0, 0, 180, 29));
    // The new frame reaches the segments and dividers through a layout pass, which is forced here:
    // 180 / 2 = 90.
    control->layoutIfNeeded();
    EXPECT_EQ(control->itemsArray[1]->frame(), CGRectMake(90, 0, 90, 29));
    EXPECT_EQ(control->linesArray[0]->frame(), CGRectMake(90, 0, 1, 29));

    for (const auto& titles : {std::vector<std::string>{}, std::vector<std::string>{"消息"}}) {
        // The constructor throws, so the failure line is reached only if a control was built from
        // too few titles.
        try {
            make<VXSegmentedControl>(CGRectMake(0, 0, 150, 29), titles);
            ADD_FAILURE() << "no error for " << titles.size() << " titles";
        } catch (const VXSegmentedControlItemsError& error) {
            EXPECT_STREQ(VXSegmentedControlItemsError::name, "items count error");
            EXPECT_NE(std::string(error.what()).find("items count at least 2"), std::string::npos);
        }
    }
}

TEST_F(SegmentControlTest, SegmentedControlSendsForEveryCallButNotForATapOnTheSelectedSegment) {
    auto control = host(make<VXSegmentedControl>(CGRectMake(0, 0, 150, 29), std::vector<std::string>{"消息", "联系人"}));
    auto events = countValueChanged(control);
    // The first segment is already selected, so this tap must leave the count at 0.
    tap(control->itemsArray[0]);
    EXPECT_EQ(events->count, 0);
    tap(control->itemsArray[1]);
    EXPECT_EQ(events->count, 1);
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    EXPECT_EQ(selection(control->itemsArray), (std::vector<bool>{false, true}));
    // The same index set from code does send, so a caller that sets it from inside its own event
    // handler would trigger that handler again.
    control->setSelectedSegmentIndex(1);
    EXPECT_EQ(events->count, 2);
    control->setSelectedSegmentIndex(0);
    EXPECT_EQ(events->count, 3);
    EXPECT_EQ(selection(control->itemsArray), (std::vector<bool>{true, false}));
}

TEST_F(SegmentControlTest, ANewTintRestylesBorderTitlesFillAndDividers) {
    auto control = make<VXSegmentedControl>(CGRectMake(0, 0, 180, 29), std::vector<std::string>{"给出的评价", "收到的评价"});
    EXPECT_TRUE(UIColorEqual(control->tintColor(), UIColor_VXCommon::vx_grey_500()));
    // Kept for an identity check at the end: the unselected background does not depend on the tint
    // and must remain the same image object.
    auto whiteBackground = control->itemsArray[1]->backgroundImageForState(UIControlStateNormal);
    auto orange = UIColor_VXCommon::vx_orange();
    control->setTintColor(orange);
    EXPECT_TRUE(UIColorEqual(control->bgView->layer()->borderColor, orange));
    EXPECT_TRUE(UIColorEqual(control->linesArray[0]->backgroundColor(), orange));
    for (const auto& button : control->itemsArray) {
        EXPECT_TRUE(UIColorEqual(button->titleColorForState(UIControlStateNormal), orange));
        EXPECT_TRUE(UIColorEqual(button->titleColorForState(UIControlStateSelected), UIColor::whiteColor()));
        // The selected fill must be stretchable, as one image has to cover segments of different
        // widths.
        EXPECT_TRUE(button->backgroundImageForState(UIControlStateSelected)->isResizable());
    }
    EXPECT_EQ(control->itemsArray[1]->backgroundImageForState(UIControlStateNormal), whiteBackground);
}

}  // namespace
