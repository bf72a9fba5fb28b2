/*
 * Declares the list controller and the two interfaces it talks through: the data source is asked
 * for the day, the delegate is told what happened. The controller holds both weakly, so someone
 * else must keep them alive, and calls to one that is gone are skipped. Loading starts from
 * startLoadDataForceClear or the refresh callbacks, passes through requestServer and ends in one
 * of the handleNetwork methods.
 */
#pragma once
// One day of the live hall: a paged, pull-to-refresh list of the day's live courses. The list
// asks its data source for its day when it builds a request and tells its delegate the server's
// begin time of every reply. Requests of every day list pass one at a time through a process-wide
// gate, each built only after the previous answer was handled.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "live/screens/hall/VXLiveHallCell.h"
#include "live/screens/hall/VXLiveHallModel.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class VXLiveHallListViewController;

// Asked twice for each successful reply that holds a day: when the request is built and when the
// answer is handled. An empty string at the second point means the reply is used for its begin
// time alone, and the list asks again.
class VXLiveHallListViewControllerDataSource {
public:
    virtual ~VXLiveHallListViewControllerDataSource() = default;
    // "yyyy-MM-dd", or "" while the day is not known.
    virtual std::string VXLiveHallListViewControllerRequestDateStr(const Ref<VXLiveHallListViewController>& list) = 0;
};

// The methods have empty bodies, so an implementer overrides just the events it needs.
class VXLiveHallListViewControllerDelegate {
public:
    virtual ~VXLiveHallListViewControllerDelegate() = default;
    // Called when the value differs from the last one, which includes the reset to 0 by a pull or
    // a failure.
    virtual void VXLiveHallListViewController_beginTimeChange(const Ref<VXLiveHallListViewController>&, int64_t) {}
    virtual void VXLiveHallListViewControllerShouldLogin_gotoSchemeUrl(const Ref<VXLiveHallListViewController>&,
                                                                       const std::string&) {}
    virtual void VXLiveHallListViewControllerJumpToCourseDetail_withModel(const Ref<VXLiveHallListViewController>&,
                                                                          const Ref<VXLiveHallModel>&) {}
    // The keys come from pulls, from loading more and from taps on a cell's button.
    virtual void VXLiveHallListViewController_withStatisticsKey(const Ref<VXLiveHallListViewController>&, const std::string&) {}
};

// One object plays all these roles: it feeds its own table, takes the refresh callbacks through
// ListLoader and is the delegate of its cells.
class VXLiveHallListViewController : public UIViewController,
                                     public UITableViewDataSource,
                                     public UITableViewDelegate,
                                     public ListLoader,
                                     public VXLiveHallCellDelegate {
public:
    static constexpr CGFloat kSpacerRowHeight = 15;
    static constexpr CGFloat kEndRowHeight = 20;
    static constexpr const char* kCellReuseIdentifier = "kVXLiveHallListViewControllerCellReuseIdentifier";
    static constexpr const char* kNoMoreReuseIdentifier = "kVXLiveHallListViewControllerNoMoreDateCellReuseIdentifier";
    static constexpr const char* kDefaultBottomText = "明天再来看更多精彩内容吧~";

    Weak<VXLiveHallListViewControllerDataSource> dataSource;
    Weak<VXLiveHallListViewControllerDelegate> delegate;
    // An empty bottomText falls back to kDefaultBottomText in the end row, while nodataText is
    // handed to the empty view as it is.
    std::string bottomText, nodataText;
    int64_t beginTime() const { return beginTime_; }
    void setBeginTime(int64_t value);

    // Creates the table on the first call, from the view's bounds.
    Ref<UIRefreshTableView> tableView();
    // Gives direct access to the rows; changing them here doesn't reload the table.
    std::vector<Ref<VXLiveHallModel>>& dataArray() { return dataArray_; }
    // Drops the rows alone: the cursor and the begin time stay, unlike a forced
    // startLoadDataForceClear, which also clears the paging.
    void clearDataArray() { dataArray_.clear(); }

    void viewDidLoad() override;
    void startLoadDataForceClear(bool force);
    bool dataIsEmpty() const { return dataArray_.empty(); }
    void requestServer() override;
    // Expects the reply's "live_today" object; any other value ends the loading and shows the
    // failed panel.
    void handleNetworkSuccessWithDict(const Json& day);
    void handleNetworkFailure();
    void endLoadingSetHasMore(bool flag);

    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) override;
    void VXLiveHallCell_gotoSchemeUrl_withKey(const Ref<VXLiveHallCell>& cell, const std::string& url,
                                              const std::optional<std::string>& key) override;
    void VXLiveHallCellShouldLogin_gotoSchemeUrl(const Ref<VXLiveHallCell>& cell, const std::string& url) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                     const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void showFailedView();
    void statistics(const std::string& key);
    // Null until tableView() has run, so code should go through that method.
    Ref<UIRefreshTableView> tableView_;
    // Table row r shows element r - 1, because row 0 is the spacer.
    std::vector<Ref<VXLiveHallModel>> dataArray_;
    // 0 at the start and again after a pull or a failed request, until a reply's "beg_time"
    // replaces it.
    int64_t beginTime_ = 0;
};
