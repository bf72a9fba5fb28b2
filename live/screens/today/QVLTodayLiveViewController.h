#pragma once
// Today's live lessons ("今日直播"): course rows of the view model, free or paid by the toggle in
// the page's own bar, pulled to refresh, loaded more, reloaded when the app comes back after half
// an hour or the network returns. A row opens the course's page through the router.

#include <string>

#include "live/screens/today/QVLTodayLiveViewModel.h"
#include "platform/uikit/controls/UISegmentedControl.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class UIBarButtonItem;

class QVLTodayLiveViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr double kStaleAfter = 1800;
    static constexpr long kLoadingViewTag = 7500;
    static constexpr const char* kAllLoadedText = "经常来看看，精彩内容不断增加中~:)";

    // initWithPriceType: an app-review part that turns today's live lessons off makes it free.
    explicit QVLTodayLiveViewController(unsigned long priceType = 2);
    ~QVLTodayLiveViewController() override;
    void didInit() override;

    Ref<QVLTodayLiveViewModel> viewModel;
    Ref<UIBarButtonItem> customBackButtonItem();
    Ref<UIBarButtonItem> emptyButtonItem();
    Ref<UIBarButtonItem> segmentedButtonItem();
    Ref<UISegmentedControl> segmentedControl();
    Ref<UITableView> tableView();
    // Whether the toggle was ever built.
    bool hasSegmentedControl() const { return segmentedControl_ != nullptr; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void reloadData();
    static unsigned long priceTypeWithSegmentIndex(long index);
    void logSearchWithQid(const std::string& qid, const std::string& item_id, const std::string& rank);
    void showLoadingView();
    void hideLoadingView();
    void hideLoadingAndRefreshView();
    void segmentedChanged();
    void courseTapped(const Ref<UITableViewCell>& cell);

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                     const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

private:
    void configureCustomViews();
    void bindWithViewModel();
    void applicationDidBecomeActive(const NSNotification& note);
    void networkReachableDidChanged(const NSNotification& note);
    void updateBottomLine(const Ref<UIScrollView>& scrollView);
    void backTapped();
    Ref<UIBarButtonItem> customBackButtonItem_, emptyButtonItem_, segmentedButtonItem_;
    Ref<UISegmentedControl> segmentedControl_;
    Ref<UITableView> tableView_;
};
