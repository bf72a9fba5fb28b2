/*
 * Checks how the filter bar hides and returns as a list scrolls, how it moves the list's bottom
 * insets, and how a filter button places its parts. The fixture pairs one bar with one scroll view
 * and hands it offsets directly. The last test adds a refresh footer, which works on the same
 * bottom inset, so neither may undo the other's change.
 */
#include <gtest/gtest.h>

#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "search/filterbar/FilterButton.h"
#include "search/filterbar/SearchFilterViewController.h"
#include "ui/base/categories/UIScrollView+Extension.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {

class FilterBarTest : public UIKitTest {
protected:
    // Fixed-width text lets the label widths be checked exactly. With 600 of height and 3000 of
    // content, the list ends at offset 2400.
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        bar = make<SearchFilterViewController>();
        bar->view()->setFrame(CGRectMake(0, 618, 375, 49));
        list = make<UIScrollView>(CGRectMake(0, 0, 375, 600));
        list->setContentSize(CGSizeMake(375, 3000));
    }
    // The offset must be set first: the callback receives nothing but the list and reads the
    // position from it.
    void scrollTo(double y) {
        list->setContentOffset(CGPointMake(0, y));
        bar->scrollViewDidScroll(list);
    }
    Ref<SearchFilterViewController> bar;
    Ref<UIScrollView> list;
};

TEST_F(FilterBarTest, HideOnScrollThresholds) {
    struct Step {
        double y;
        bool shown;
    };
    // The steps build on each other, measured from the last accepted position. Offset 20 leaves
    // that at 0, so 21.7 still counts as 21 and hides. The end zone starts at 2400 − 80 = 2320.
    const Step steps[] = {
        {20, true},                  // exactly 20 down: nothing
        {21.7, false},               // 21 (truncated) down: hides
        {500, false},  {479, true},  // 21 up: shows
        {0.5, true},                 // bounce at the top: nothing
        {2400, true},                // within 80 points of the end: nothing
        {2321, true},
    };
    for (const auto& s : steps) {
        scrollTo(s.y);
        EXPECT_EQ(bar->show(), s.shown) << s.y;
    }
    // The bounce and the offsets near the end leave the reference position alone too.
    EXPECT_EQ(bar->lastPosition(), 479);
}

TEST_F(FilterBarTest, InsetsCarryTheBarExactlyWhileShown) {
    // The repeated hide must not take the height off again: −49, not −98.
    bar->viewAnimation(false, list, true);
    bar->viewAnimation(false, list, true);
    advance(0.3);
    EXPECT_DOUBLE_EQ(list->contentInset().bottom, -49);
    EXPECT_DOUBLE_EQ(list->scrollIndicatorInsets().bottom, -49);
    EXPECT_EQ(bar->view()->transform().ty, 49);
    // A show before the hide's animation ends still balances the insets.
    bar->viewAnimation(true, list, true);
    // No time passes between these calls, so the insets go 0, −49, 0 without relying on a finished
    // animation.
    bar->viewAnimation(false, list, true);
    bar->viewAnimation(true, list, false);
    advance(0.3);
    EXPECT_DOUBLE_EQ(list->contentInset().bottom, 0);
    EXPECT_EQ(bar->view()->transform().ty, 0);
    bar->scrollViewDidEndDecelerating(list);
    EXPECT_TRUE(bar->show());
}

TEST_F(FilterBarTest, FilterButtonTogglesAndLaysOut) {
    auto button = make<FilterButton>(CGRectMake(0, 0, 80, 49), FilterButtonStyleTitleArrow);
    EXPECT_TRUE(button->iconView->isHidden());
    EXPECT_FALSE(button->triangleView->isHidden());
    int changes = 0;
    button->addBlock([&](NSObject*) { ++changes; }, UIControlEventValueChanged);
    button->setFilterTypeKindName("智能排序");
    button->btnSelectAction(button);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(button->textLabel->textColor, button->titleSelectedColor());
    // A new normal colour must not repaint a selected button; it shows once the button is reset.
    button->setTitleNormalColor(UIColor::blackColor());
    EXPECT_EQ(button->textLabel->textColor, button->titleSelectedColor());
    button->resertToNormal();
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(button->textLabel->textColor, button->titleNormalColor());

    // Four CJK glyphs of 10 pt fit; a long title is cut to the width less 15.
    button->layoutIfNeeded();
    // Label 40 and arrow 9 leave 31, so the label starts at 15.5 and the arrow at 57.5, 2 past the
    // label's end. Twelve glyphs would need 120 and get 80 − 15 = 65.
    EXPECT_DOUBLE_EQ(button->textLabel->frame().size.width, 40);
    EXPECT_DOUBLE_EQ(button->textLabel->frame().origin.x, (80 - 40 - 9) / 2.0);
    EXPECT_DOUBLE_EQ(button->triangleView->frame().origin.x, (80 - 40 - 9) / 2.0 + 42);
    button->setFilterTypeKindName("全部科目全部科目全部科目");
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->textLabel->frame().size.width, 65);

    auto icon = make<FilterButton>(CGRectMake(0, 0, 93, 49), FilterButtonStyleIconTitle);
    icon->setContentLayout(FilterButtonContentLayoutIconAbove);
    icon->setIconSize(CGSizeMake(22, 22));
    icon->setFilterTypeKindName("附近");
    icon->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(icon->iconView->frame().origin.x, (93 - 22) / 2.0);
    EXPECT_DOUBLE_EQ(icon->textLabel->frame().origin.y, CGRectGetMaxY(icon->iconView->frame()) + 5);
    EXPECT_TRUE(icon->triangleView->isHidden());
}

// The bar hidden or shown while a page loads: when the load ends the footer puts back the
// inset the bar left (5, or the bar's height + 5), not the one from before the load.
TEST_F(FilterBarTest, ALoadEndingKeepsTheBarsInset) {
    auto page = make<UIViewController>();
    showWindow(page);
    page->view()->addSubview(list);
    // The bar's 49 is already counted in, so hiding takes 54 to 5 and showing returns it to 54.
    UIScrollView_Extension::setContentInsetBottom(list, 5 + 49);
    int loads = 0;
    UIScrollView_VXRefresh::addFooterWithCallback(list, [&] { ++loads; });
    UIScrollView_VXRefresh::setHasNoMoreData(list, false);  // more pages to come
    list->setContentOffset(CGPointMake(0, 2400));
    UIScrollView_VXRefresh::footerBeginRefreshing(list);
    advance(0.5);
    EXPECT_EQ(loads, 1);
    bar->viewAnimation(false, list, true);
    advance(0.3);
    UIScrollView_VXRefresh::footerEndRefreshing(list);
    advance(1);
    EXPECT_DOUBLE_EQ(list->contentInset().bottom, 5);

    UIScrollView_VXRefresh::footerBeginRefreshing(list);
    advance(0.5);
    bar->viewAnimation(true, list, false);
    UIScrollView_VXRefresh::footerEndRefreshing(list);
    advance(1);
    EXPECT_DOUBLE_EQ(list->contentInset().bottom, 49 + 5);
}

}  // namespace
