#pragma once
// What the live-course list pages share: a table of course cards paged by a cursor (1 is the
// first page, through the list loader), the loading indicator on a first page, the failed view with its reload button,
// load-more and pull-down, an optional back-to-top button, and the cancelling of the request in
// flight when the page goes. Each page sends its own request, reads its list and makes its cards.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/Base/Model/ClassCourseListModel.h"
#include "app/Base/Model/MintorCategroyModel.h"
#include "network/api/APIClient.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/screens/ListLoader.h"

class FlowButton;
class Response;
class UIRefreshTableView;

class LiveCourseListPage : public UIViewController, public UITableViewDataSource, public UITableViewDelegate, public ListLoader {
public:
    ~LiveCourseListPage() override;

    // The channel's category of this page.
    Ref<MintorCategroyModel> type;
    void setType(const Ref<MintorCategroyModel>& category) { type = category; }
    Ref<UIRefreshTableView> tableView;
    std::vector<Ref<ClassCourseListModel>> dataArray;
    Json resultDic;
    Weak<VXCNNetRequestOperation> requestListOperation;

    void requestServer() override;
    // Applies resultDic: a first page replaces the rows, a later one is appended.
    void handleDataToUpdateView();
    void updateFailedTableView();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;

    // The back-to-top button, made on first use, on pages that have one.
    Ref<FlowButton> popButton();
    void popButtonAction(const Ref<NSObject>& sender);

protected:
    using Reply = std::function<void(const Ref<Response>&)>;
    using Failure = std::function<void()>;
    struct ListStyle {
        UITableViewStyle tableStyle = UITableViewStyleGrouped;
        const char* reuseIdentifier = "VideoCourseTableViewCell";
        double rowHeight = 100;  // 0: courseHeight()
        const char* listKey = "live_recommend_course_list";
        bool refreshes = true;  // pull-down reloads the first page
        bool hasPopButton = true;
        bool keepsRowsOnFailure = false;
        bool skipsListedCourses = false;  // a request without a cursor, or a list asked for again
        bool loadingAboveView = false;    // the loading indicator above the page's view, not in it
    };
    explicit LiveCourseListPage(ListStyle style) : style_(style) {}

    virtual APIOperation sendListRequest(Reply reply, Failure failure) = 0;
    // A new card cell, and a row's course shown in it (nil past the rows).
    virtual Ref<UITableViewCell> makeCourseCell(const std::string& reuseIdentifier) = 0;
    virtual void showCourse(const Ref<UITableViewCell>& cell, const Ref<ClassCourseListModel>& course) = 0;
    virtual double courseHeight(const Ref<ClassCourseListModel>& course) {
        (void)course;
        return 100;
    }
    // Fields a page keeps from a successful reply besides the list.
    virtual void takeReplyFields(const Json& result) { (void)result; }
    // The table over the whole view, with the page's refresh switches.
    void buildTableView();

private:
    Ref<ClassCourseListModel> courseAt(long row) const;
    void hideLoading();
    void handleReply(const Ref<Response>& reply);
    void handleFailure();
    ListStyle style_;
    Ref<FlowButton> popButton_;
};
