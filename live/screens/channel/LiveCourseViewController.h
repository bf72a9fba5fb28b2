#pragma once
// The live channel "直播课": a paged screen under a header of category titles and the secondary
// filter bar. Each category is one page, made by its tag: the live courses of a subject (1), the
// recommendations (2) or a day's live courses (3); any other tag gets an empty page. The
// categories are fetched once, at the first appearance. A search button opens the search entry.

#include <vector>

#include "app/Base/Model/MintorCategroyModel.h"
#include "search/filterbar/LiveCourseFilter.h"
#include "ui/base/screens/PageBaseViewController.h"

class LiveCourseFilterViewController;
class UIButton;

class LiveCourseViewController : public PageBaseViewController {
public:
    static constexpr double kHeaderHeight = 80;
    // The pages start under the whole header, so the filter bar hides no row.
    static constexpr double kPagesTop = kNavBarHeight + kHeaderHeight;

    void didInit() override;

    std::vector<Ref<MintorCategroyModel>> itemsArray;
    Ref<LiveCourseFilterViewController> filterViewController;
    Ref<LiveCourseFilter> courseFilter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppealedFistHangdle() override;
    void configureCustomViews();
    void setupSearchBtn();
    void search(const Ref<UIButton>& sender);
    void requestServer() override;
    Ref<UIViewController> generateViewControllerOfPage(long page) override;
    void didScrollToPage(long page, bool animated) override;
};
