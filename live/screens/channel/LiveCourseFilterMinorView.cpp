/*
 * Builds the chip row and the sort button and turns their events into edits of the filter. A chip
 * tap writes the selection into the filter and reports it; a sort picked in the pop-up ends in the
 * same report. The other way round, updateFilterMinorView reads the filter and sets the chips from
 * it. The filter and the header controller are held weakly and locked before use, so a bar that
 * outlives them stays idle.
 */
#include "live/screens/channel/LiveCourseFilterMinorView.h"

#include <algorithm>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "search/filterbar/FilterButton.h"
#include "search/cards/SearchScale.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Borders.h"
#include "ui/widgets/controls/VXMulSelectControl.h"

using namespace UIColor_VXCommon;

namespace {

// A value's chip index in a row of `values`, −1 for none or another value.
long indexOfValue(const FilterValue& value, std::initializer_list<long> values) {
    // None is settled before the number is read, so an unset value cannot match a listed one.
    if (value.isNone()) return -1;
    const long v = value.integerValue();
    // The position in the list is the chip index, so `values` must stand in chip order: with {2,
    // 1}, a value of 2 gives 0, 1 gives 1 and 3 gives −1.
    const auto at = std::find(values.begin(), values.end(), v);
    return at == values.end() ? -1 : static_cast<long>(at - values.begin());
}

}  // namespace

void LiveCourseFilterMinorView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    // One physical pixel: at a screen scale of 2 the line is 0.5 points high.
    UIView_Borders::addBottomBorderWithHeight(self<UIView>(), 1 / UIScreen::mainScreen()->scale(), vx_grey_200());
    addSubview(filterSelectControl());
    addSubview(sortFilterBtn());
}

Ref<VXMulSelectControl> LiveCourseFilterMinorView::filterSelectControl() {
    if (filterSelectControl_) return filterSelectControl_;
    const auto b = bounds();
    // Sized from the bounds at first use, with 8 points left free above and below: a 40-point bar
    // gives a 24-point chip row.
    filterSelectControl_ = make<VXMulSelectControl>(CGRect{10, 8, b.size.width - kSortButtonWidth, b.size.height - 16});
    if (auto chip = UIImage::imageNamed("ic_label_selected_n"))
        filterSelectControl_->selectedBackgroundImage = chip->resizableImageWithCapInsets({2, 4, 20, 20});
    filterSelectControl_->normalColor = vx_grey_400();
    filterSelectControl_->selectedColor = vx_orange();
    filterSelectControl_->font = UIFont::systemFontOfSize(13);
    // The bar owns the control and the control keeps the closure, so a strong reference here would
    // close a cycle and keep the bar alive.
    auto weak = weakSelf<LiveCourseFilterMinorView>();
    filterSelectControl_->actionBlock = [weak](const std::vector<long>& selection) {
        auto bar = weak.lock();
        if (!bar) return;
        // The filter is written before the report, so the listener reads the new choice.
        if (auto f = bar->filter.lock()) f->updateQuiteFilterItems(selection);
        bar->reportChange();
    };
    return filterSelectControl_;
}

Ref<FilterButton> LiveCourseFilterMinorView::sortFilterBtn() {
    if (sortFilterBtn_) return sortFilterBtn_;
    const auto b = bounds();
    sortFilterBtn_ = make<FilterButton>(CGRect{b.size.width - kSortButtonWidth, 0, kSortButtonWidth, b.size.height},
                                        FilterButtonStyleTitleArrow);
    sortFilterBtn_->setFilterTypeKindName("智能排序");
    sortFilterBtn_->setTitleNormalColor(vx_grey_400());
    sortFilterBtn_->textLabel->setFont(UIFont::systemFontOfSize(13));
    sortFilterBtn_->addTarget(self<LiveCourseFilterMinorView>(), &LiveCourseFilterMinorView::sortBtnAction,
                              UIControlEventTouchUpInside);
    return sortFilterBtn_;
}

// Chips and sort list both end here. The filter is locked for the length of the call, and without
// a filter or a closure nothing is reported.
void LiveCourseFilterMinorView::reportChange() {
    auto f = filter.lock();
    if (didFilterChangeBlock && f) didFilterChangeBlock(f);
}

void LiveCourseFilterMinorView::setSortOptions(std::vector<Ref<SearchFilterOptionModel>> options) {
    sortOptions = std::move(options);
    auto f = filter.lock();
    // A sort already in the filter keeps its title on the button. An empty list or a null first
    // option changes nothing, while an option without a name gives an empty title.
    if (f && f->sortFilterItem->value().isNone() && !sortOptions.empty() && sortOptions.front())
        sortFilterBtn()->setFilterTypeKindName(sortOptions.front()->name.value_or(""));
}

// --- chips and values

void LiveCourseFilterMinorView::updateFilterMinorView() {
    auto f = filter.lock();
    if (!f) return;
    // The selection counts chips within the groups, so the groups go in first.
    filterSelectControl()->setDataArray(f->minorFilterArray());
    filterSelectControl()->setSelectIndexArray(getSelectArray(f), false);
}

std::vector<long> LiveCourseFilterMinorView::getSelectArray(const Ref<LiveCourseFilter>&) const {
    auto f = filter.lock();
    if (!f) return {-1, -1, -1};
    // One entry for each chip group, −1 where nothing is chosen. Type 2 with a main-teacher value
    // of 2 and no price gives {0, −1}; type 4 has the price group alone, type 1 the teacher state
    // alone.
    switch (f->courseTypeFilterItem->value().integerValue()) {
        case 2:
        case 3:
            return {mainTeacherFilterValueToIndex(f->mainTeacherFilterItem->value()),
                    priceFilterValueToIndex(f->priceFilterItem->value())};
        case 4: return {priceFilterValueToIndex(f->priceFilterItem->value())};
        case 1: return {teacherStateFilterValueToIndex(f->teacherStateFilterItem->value())};
        default: return {-1, -1, -1};
    }
}

long LiveCourseFilterMinorView::teacherStateFilterValueToIndex(const FilterValue& value) {
    return indexOfValue(value, {1, 2, 3});
}
// Here value 2 is the first chip and 1 the second, the reverse of the price chips.
long LiveCourseFilterMinorView::mainTeacherFilterValueToIndex(const FilterValue& value) { return indexOfValue(value, {2, 1}); }
long LiveCourseFilterMinorView::priceFilterValueToIndex(const FilterValue& value) { return indexOfValue(value, {1, 2}); }

// --- the sort pop-up

double LiveCourseFilterMinorView::sortPopupHeight(double contentHeight) const {
    auto header = viewController.lock();
    auto parent = header ? header->parentViewController() : nullptr;
    if (!parent) return contentHeight;
    const double margin = searchScreenIsLarge() ? 200 : 60;
    // In a parent 667 points high, with the header ending at 144 and a margin of 60, the room is
    // 463: content of 500 is cut to 463, content of 300 keeps its height.
    const double room = parent->view()->frame().size.height - CGRectGetMaxY(header->view()->frame()) - margin;
    return std::min(contentHeight, room);
}

void LiveCourseFilterMinorView::sortBtnAction(const Ref<NSObject>&) {
    auto header = viewController.lock();
    auto parent = header ? header->parentViewController() : nullptr;
    // The pop-up opens in the parent's view, so a header not yet added to a parent controller
    // opens nothing.
    if (!parent) return;
    // Built on the first tap and kept between openings. After reset or dismissAllPopup the next
    // tap builds a new one from the options and filter held then.
    if (!sortPopupController) {
        ScreenArgs::OptionFilterFields fields;
        if (auto f = filter.lock()) fields.filterItem = f->sortFilterItem;
        auto weak = weakSelf<LiveCourseFilterMinorView>();
        fields.didFilterChangeBlock = [weak](const Ref<FilterItem>& item) {
            auto bar = weak.lock();
            if (!bar) return;
            // A null item leaves the title as it is, but the change is still reported.
            if (item) bar->sortFilterBtn()->setFilterTypeKindName(item->displayValue.value_or(""));
            bar->reportChange();
        };
        auto content = kSearchOptionFilterContentViewController.make(sortOptions, std::move(fields));
        // Nothing has been stored yet, so the next tap tries again.
        if (!content) return;
        sortPopupController = make<SearchFilterPopupController>(content);
        sortPopupController->delegate = weakSelf<LiveCourseFilterMinorView>();
        // Worked out once, when the pop-up is built; later openings reuse this size.
        sortPopupController->popupContentSize = {header->view()->frame().size.width,
                                                 sortPopupHeight(content->preferredContentSize.height)};
        parent->addChildViewController(content);
    }
    // A tap while the list is open closes it, which makes the button a toggle.
    if (sortPopupController->isVisible()) return sortPopupController->dismissPopupAnimated(true);
    sortPopupController->presentInView(parent->view(), kPopupPoint, true);
    // Comes after presenting, so that the header ends up above what was just put into the parent's
    // view.
    if (auto host = header->view()->superview()) host->bringSubviewToFront(header->view());
}

// Lets go of the pop-up without dismissing it, unlike dismissAllPopup.
void LiveCourseFilterMinorView::reset() { sortPopupController = nullptr; }

void LiveCourseFilterMinorView::dismissAllPopup() {
    // Dismissed while the field still holds it, because popupControllerShouldDismissPopover resets
    // the button only for the pop-up in that field.
    if (sortPopupController) sortPopupController->dismissPopupAnimated(true);
    sortPopupController = nullptr;
}

// Closing is always allowed; the question serves as the moment to reset the sort button.
bool LiveCourseFilterMinorView::popupControllerShouldDismissPopover(const Ref<SearchFilterPopupController>& popup) {
    if (popup && popup == sortPopupController) sortFilterBtn()->resertToNormal();
    return true;
}
