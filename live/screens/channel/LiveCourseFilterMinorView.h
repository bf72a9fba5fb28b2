#pragma once
// The 40-point bar under the live channel's category strip: chip groups that narrow the course
// filter by the filter's course type, and on the right the "智能排序" button with its pop-up
// list of sort options. Every change goes into the filter and is reported through one closure.

#include <functional>
#include <vector>

#include "platform/uikit/views/UIView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "search/filterbar/LiveCourseFilter.h"
#include "search/filterbar/SearchFilterOptionModel.h"
#include "search/filterbar/SearchFilterPopupController.h"

class FilterButton;
class VXMulSelectControl;

class LiveCourseFilterMinorView : public UIView, public SearchFilterPopupControllerDelegate {
public:
    static constexpr double kSortButtonWidth = 80;
    // Where the sort pop-up opens in the header's parent view.
    static constexpr CGPoint kPopupPoint{0, 102};

    using UIView::UIView;
    void didInit() override;

    // The header owns the filter.
    Weak<LiveCourseFilter> filter;
    Weak<UIViewController> viewController;
    std::vector<Ref<SearchFilterOptionModel>> sortOptions;
    Ref<SearchFilterPopupController> sortPopupController;
    std::function<void(const Ref<LiveCourseFilter>&)> didFilterChangeBlock;

    void setFilter(const Ref<LiveCourseFilter>& f) { filter = f; }
    void setViewController(const Ref<UIViewController>& controller) { viewController = controller; }
    void setDidFilterChangeBlock(std::function<void(const Ref<LiveCourseFilter>&)> block) {
        didFilterChangeBlock = std::move(block);
    }
    // Titles the sort button with the first option while the filter has no sort.
    void setSortOptions(std::vector<Ref<SearchFilterOptionModel>> options);

    // Made on first use.
    Ref<VXMulSelectControl> filterSelectControl();
    Ref<FilterButton> sortFilterBtn();

    // The chips of the filter's course type, selected from its values, reporting nothing.
    void updateFilterMinorView();
    // The selected chip of each group, from the bar's own filter (the argument is not read).
    std::vector<long> getSelectArray(const Ref<LiveCourseFilter>& ignored) const;
    static long teacherStateFilterValueToIndex(const FilterValue& value);
    static long mainTeacherFilterValueToIndex(const FilterValue& value);
    static long priceFilterValueToIndex(const FilterValue& value);
    // The pop-up's height: its content's, within the room below the header less a margin.
    double sortPopupHeight(double contentHeight) const;

    void sortBtnAction(const Ref<NSObject>& sender);
    void reset();
    void dismissAllPopup();
    bool popupControllerShouldDismissPopover(const Ref<SearchFilterPopupController>& popup) override;

private:
    void reportChange();
    Ref<VXMulSelectControl> filterSelectControl_;
    Ref<FilterButton> sortFilterBtn_;
};
