#pragma once
// The shared evaluation list: a table of evaluation rows page by page (load more), a header
// holding the subclass's content and the tag buttons, the empty state, the picture browser on a
// tapped photo, the writer's page on a tapped avatar, the writer's other evaluations, the
// back-to-top button and the write rule. Subclasses send the request and hand its `result` to
// setResultDic.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/CommentTableViewCellDelegate.h"
#include "evaluation/List/CommentListTopButton.h"
#include "evaluation/List/CommentPhotoSet.h"
#include "network/api/APIClient.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class TeacherDetailSelectCommentPopupView;

class BaseCommentListViewController : public BaseViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public ListLoader,
                                      public CommentTableViewCellDelegate {
public:
    static constexpr long kFirstTagTag = 67334;
    static constexpr CGFloat kTagRowStep = 36;
    static constexpr const char* kNoCommentText = "暂无评价数据";

    bool isNeedUpdateTagView = true, isRequestWhenApper = true, refreshTheVC = true, isShowLoading = true;
    std::string inWay = "老师评价页";
    std::optional<std::string> commentTagValue;  // the chosen tag's value; none until a tag is tapped
    std::vector<Ref<CommentModel>> commentList;
    Json canCommentList = Json::array();
    Json commentTypes = Json::array();  // `comment_type` of the last reply's additional
    Ref<UIView> headerView;             // hidden until the first reply
    Ref<UIView> tagView;                // the tag buttons, inside headerView
    Ref<UIView> headerContentView;
    std::vector<Ref<UIButton>> tagButtons;
    long selectTagIndex = 0;
    bool isPopButton() const { return topButton_.offered(); }
    void setIsPopButton(bool offered);
    const std::optional<std::string>& teacher_id() const { return teacher_id_; }
    void setTeacher_id(std::optional<std::string> number) { teacher_id_ = std::move(number); }
    CommentPhotoSet photoSet;  // the pictures of the card whose photo was tapped
    Ref<TeacherDetailSelectCommentPopupView> popView;

    const Ref<UIRefreshTableView>& tableView() const { return tableView_; }
    // The last reply's `result`; null until the first one.
    const Json& resultDic() const { return resultDic_; }
    virtual void setResultDic(const Json& result);
    void setHeaderContentView(const Ref<UIView>& content);
    // Rebuilds the tag area from the stored reply's `comment_tag` (while isNeedUpdateTagView).
    void setUpTagView();
    // 36 per row of tags + 10; 0 without tags.
    static CGFloat heightWithSelectedSubject(const Json& tags);
    // A tag button's tap: back to page 1 with that tag; the selected tag changes nothing.
    void tagBtnSelect(const Ref<UIButton>& button);
    virtual void noCommentData();
    // The write-evaluation action: an anonymous user logs in first; one evaluable purchase opens
    // the writing screen for it, several a pick list of them, none a toast.
    virtual void commentBtnItemPressed();
    // Presents the login screen; `loggedIn` runs after a successful login.
    virtual void logAction(std::function<void()> loggedIn);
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

    virtual Ref<FlowButton> popButton();
    virtual void popButtonAction();
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

    // Card taps.
    void fixPhoto(const Ref<UIView>& card, const Json& photos, long index) override;
    void turnToStudentHomeViewWith(const Ref<UIView>& card, const Ref<CommentModel>& model) override;
    void openWriteCommmentWithModel(const Ref<CommentModel>& model) override;
    using CommentTableViewCellDelegate::openWriteCommmentWithModel;

    void refreshViewViewDidStartLoading(const Ref<UIScrollView>& view) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;

protected:
    void layoutHeader();
    void openWriting(const Json& purchase);
    // The anonymous path: after a login, the purchases this teacher may be evaluated for.
    void fetchCanCommentList();
    void pushScreen(const Ref<UIViewController>& screen);

    Ref<UIRefreshTableView> tableView_;
    Json resultDic_;
    CommentListTopButton topButton_;
    Ref<UIView> emptyView;
    std::optional<std::string> teacher_id_;
};
