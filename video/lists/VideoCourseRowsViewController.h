#pragma once
// What the video course lists by category and the hot list share: a refresh table of
// 100-point course rows filled page by page from one request, the loading indicator on a first
// page, the failed view with its reload, and the back-to-top button. A subclass sends its
// request and names the reply's list.

#include <cstdint>
#include <vector>

#include "app/Base/Model/ClassCourseListModel.h"
#include "network/api/APIClient.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewController.h"
#include "ui/base/refresh/RefreshDelegate.h"

class FlowButton;
class Response;
class UIRefreshTableView;

class VideoCourseRowsViewController : public UIViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public RefreshDelegate {
public:
    ~VideoCourseRowsViewController() override;

    Ref<UIRefreshTableView> tableView;
    std::vector<Ref<ClassCourseListModel>> dataArray;
    Json resultDic;
    int64_t next_cursor = 1;
    Weak<VXCNNetRequestOperation> requestListOperation;
    Ref<FlowButton> popButton();

    void requestServer();
    void handleDataToUpdateView();
    void updateFailedTableView();
    void popButtonAction(const Ref<NSObject>& sender);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) override;

protected:
    // The table over the whole view, in the style given, with load-more on.
    void buildTable(UITableViewStyle style, bool pullToRefresh);
    virtual APIOperation sendRequest(NetToolSuccess success, VXCNFailureHandler failure) = 0;
    virtual const char* listKey() const = 0;

private:
    void handleReply(const Ref<Response>& reply);
    void endIndicators();
    Ref<FlowButton> popButton_;
};
