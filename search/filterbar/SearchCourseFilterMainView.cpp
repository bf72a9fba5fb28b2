/*
 * Shows a tappable row of course types and keeps it in step with the filter set in both
 * directions. A refresh turns the stored type into a selected position; a tap turns the position
 * back into a type and ends in the owner's closure. The set is held weakly, so once it is gone
 * both directions do nothing.
 */
#include "search/filterbar/SearchCourseFilterMainView.h"

#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UIView+Borders.h"

using namespace UIColor_VXCommon;

SearchCourseFilterMainView::SearchCourseFilterMainView(CGRect frame) : UIView(frame) {}

void SearchCourseFilterMainView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    // One device pixel: at a scale of 2 the border is 0.5 points high.
    UIView_Borders::addBottomBorderWithHeight(self<UIView>(), 1 / UIScreen::mainScreen()->scale(), vx_grey_200());
    addSubview(scrollView());
}

Ref<VXMulItemsScrollView> SearchCourseFilterMainView::scrollView() {
    if (scrollView_) return scrollView_;
    scrollView_ = make<VXMulItemsScrollView>(bounds());
    scrollView_->autoresizingMask = UIViewAutoresizingFlexibleHeight | UIViewAutoresizingFlexibleRightMargin;
    scrollView_->markView()->setImage(UIImage_utils::imageWithColor(UIColor::orangeColor()));
    CGRect mark = scrollView_->markView()->frame();
    mark.size.height = 2;
    scrollView_->markView()->setFrame(mark);
    scrollView_->markViewContentMode = UIViewContentModeBottom;
    scrollView_->markViewFitContent = true;
    scrollView_->selectedTitleColor = vx_orange();
    scrollView_->normalTitleColor = vx_grey_500();
    scrollView_->font = UIFont::systemFontOfSize(13);
    scrollView_->edgeInsets = UIEdgeInsets{0, 20, 0, 20};
    scrollView_->equalAssign = true;
    scrollView_->showsHorizontalScrollIndicator = false;
    // This view owns the scroll view, which stores the closure, so a strong reference here would
    // keep both alive for good.
    Weak<SearchCourseFilterMainView> weak = weakSelf<SearchCourseFilterMainView>();
    scrollView_->itemSelectedActionBlock = [weak](unsigned long index) {
        if (auto me = weak.lock()) me->itemSelected(index);
    };
    return scrollView_;
}

void SearchCourseFilterMainView::updateFilterMainView() {
    auto set = filter.lock();
    if (!set) return;
    scrollView()->setDataArray(SearchCourseFilter::courseTypeFilterArray());
    const long type = set->courseTypeFilterItem->value().integerValue();
    // Types count from 1, positions from 0: type 3 selects position 2. The range is tested on the
    // signed value before the cast, so 0 cannot wrap to a huge index.
    const unsigned long index = type >= 1 && type <= 4 ? static_cast<unsigned long>(type - 1) : 0;
    scrollView()->setSelectedIndex(index, false, false);
}

void SearchCourseFilterMainView::itemSelected(unsigned long index) {
    auto set = filter.lock();
    if (!set) return;
    // Position 2 stores type 3. The set is written before the closure runs, so the owner reads the
    // new type.
    set->setSearchCourseType(index < 4 ? index + 1 : 1);
    if (didFilterChangeBlock) didFilterChangeBlock(set);
}
