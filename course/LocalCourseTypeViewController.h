/*
 * Declares a page that is its own table data source, table delegate and refresh delegate, so
 * scrolling, refreshing and loading all come back to one object. Its state is the course array
 * plus a cursor; both the reply and the failure path update the two together before the table
 * reloads.
 */
#pragma once
// One category page of the live-course list: recommended live courses as course cards, with
// pull-to-refresh, load-more and a back-to-top button. Every page sends the same request; it
// carries no category.

#include <cstdint>
#include <vector>

#include "app/Base/Model/ClassCourseListModel.h"
#include "app/Base/Model/MintorCategroyModel.h"
#include "network/api/APIClient.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewController.h"
#include "ui/base/refresh/RefreshDelegate.h"

class FlowButton;
class Response;
class UIRefreshTableView;

class LocalCourseTypeViewController : public UIViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public RefreshDelegate {
public:
    // The city the recommendations are asked for.
    static constexpr const char* kCityID = "12213";
    static constexpr double kRowHeight = 100;

    ~LocalCourseTypeViewController() override;

    Ref<MintorCategroyModel> type;
    Ref<UIRefreshTableView> tableView;
    // Courses in display order: the index is the table row.
    std::vector<Ref<ClassCourseListModel>> dataArray;
    // The result of the last reply accepted with code 1.
    Json resultDic;
    // The value 1 stands for the start of the list: the next reply then replaces dataArray instead
    // of extending it.
    int64_t next_cursor = 1;
    // Weak, so the page does not keep the operation alive; lock it before use.
    Weak<VXCNNetRequestOperation> requestListOperation;
    // Creates the button on the first call and returns the same one afterwards.
    Ref<FlowButton> popButton();

    void viewDidLoad() override;
    void requestServer();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) override;
    void popButtonAction(const Ref<NSObject>& sender);

private:
    void handleReply(const Ref<Response>& reply);
    void handleFailure();
    // Stops both the header and the footer, so callers need not know which gesture began the
    // request.
    void endIndicators();
    Ref<FlowButton> popButton_;
};
