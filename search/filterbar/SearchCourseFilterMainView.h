#pragma once
// The strip of the four course types over the course results. It shows the type held by the
// course filter set, writes a tapped type into the set and tells its owner, which searches again.

#include <functional>

#include "platform/uikit/views/UIView.h"
#include "search/filterbar/SearchCourseFilter.h"
#include "ui/widgets/scrolling/VXMulItemsScrollView.h"

class SearchCourseFilterMainView : public UIView {
public:
    explicit SearchCourseFilterMainView(CGRect frame);
    void didInit() override;

    Weak<SearchCourseFilter> filter;
    void setFilter(const Ref<SearchCourseFilter>& set) { filter = set; }
    std::function<void(const Ref<SearchCourseFilter>&)> didFilterChangeBlock;
    void setDidFilterChangeBlock(std::function<void(const Ref<SearchCourseFilter>&)> block) {
        didFilterChangeBlock = std::move(block);
    }
    Ref<VXMulItemsScrollView> scrollView();
    // The set's titles, the item of its course type selected (the first for no type 1..4); no closure runs.
    void updateFilterMainView();

private:
    void itemSelected(unsigned long index);
    Ref<VXMulItemsScrollView> scrollView_;
};
