#pragma once
// The shared evaluation list: a table of evaluations page by page (pull to refresh, load more),
// a header holding the subclass's content and the tag filter buttons, the empty-list label, and
// the reading of a reply. Subclasses send the request and hand its `result` to setResultDic.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/CommentModel.h"
#include "network/api/APIClient.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "ui/base/BaseViewController.h"
#include "ui/base/refresh/RefreshDelegate.h"
#include "ui/base/refresh/UIRefreshTableView.h"

class BaseCommentListViewController : public BaseViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public RefreshDelegate {
public:
    static constexpr const char* kNoCommentText = "暂无评价数据";

    long next_cursor = 1;
    bool isNeedUpdateTagView = true, isRequestWhenApper = true, refreshTheVC = true, isShowLoading = true;
    std::string inWay = "老师评价页";
    std::optional<std::string> commentTagValue;  // the chosen tag's value; none until a tag is tapped
    std::vector<Ref<CommentModel>> commentList;
    Json canCommentList = Json::array();
    Json commentTypes = Json::array();  // `comment_type` of the last reply's additional
    Ref<UIView> headerView;             // hidden until the first reply
    Ref<UIView> headerContentView;
    std::vector<Ref<UIButton>> tagButtons;
    Ref<UILabel> emptyLabel;

    const Ref<UIRefreshTableView>& tableView() const { return tableView_; }
    // The last reply's `result`; null until the first one.
    const Json& resultDic() const { return resultDic_; }
    virtual void setResultDic(const Json& result);
    void setHeaderContentView(const Ref<UIView>& content);
    // A tag button's tap: back to page 1 with that tag.
    void tagTapped(const std::string& value);
    virtual void noCommentData();
    // The write-evaluation action: an anonymous user logs in first; one evaluable purchase opens
    // the writing screen for it, several a pick list of them, none a toast.
    virtual void commentBtnItemPressed();
    static constexpr const char* kNothingToCommentText = "完成课程学习才能评价噢";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The base part: takes the empty-list label away. Subclasses call it, then send the request.
    void requestServer() override;
    // The failed view over the table; its reload starts again from page 1.
    void updateFailedTableView();
    // Sends a page of comment/teacherComment2 with the list's tag and cursor: the loading HUD
    // over the first page, the reply into setResultDic, the failed state on a network error.
    void requestComments(const Json& commentType, const Json& teacherNumber, const Json& courseNumber);
    APIOperation op;  // the pending list request
    ~BaseCommentListViewController() override;

    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;

protected:
    void layoutHeader();
    void openWriting(const Json& purchase);

    Ref<UIRefreshTableView> tableView_;
    Json resultDic_;
};
