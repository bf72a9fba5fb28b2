#pragma once
// What the student's two evaluation lists (given, received) share: a table of item rows under a
// header, paged by the cursor (1 replaces the list, a failure goes back to 1), the loading HUD
// on the first page, the failed view with its reload, the empty state, the picture browser on a
// tapped photo, the writer's page on a tapped avatar and the back-to-top button.

#include <functional>
#include <vector>

#include "app/Base/Model/CommentTableViewCellDelegate.h"
#include "evaluation/List/CommentListTopButton.h"
#include "evaluation/List/CommentPhotoSet.h"
#include "network/api/APIClient.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class StudentCommentListViewController : public BaseViewController,
                                         public UITableViewDataSource,
                                         public UITableViewDelegate,
                                         public ListLoader,
                                         public CommentTableViewCellDelegate {
public:
    static constexpr const char* kNoCommentText = "暂无评价数据";
    ~StudentCommentListViewController() override;

    Json resultDic;
    std::vector<Ref<CommentModel>> commentArr;
    CommentPhotoSet photoSet;
    APIOperation op;

    const Ref<UIRefreshTableView>& tableView() const { return tableView_; }
    void viewDidLoad() override;
    void requestServer() override;
    // The list's own request for the page at cursor().
    virtual APIOperation sendRequest(NetToolSuccess success, VXCNFailureHandler failure) = 0;
    // The header from resultDic.
    virtual void updateHeaderView() {}
    void handleDataToUpdateView() override;
    void noCommentData();
    Ref<FlowButton> popButton();
    void popButtonAction();

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return long(commentArr.size()); }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void fixPhoto(const Ref<UIView>& card, const Json& photos, long index) override;
    void turnToStudentHomeViewWith(const Ref<UIView>& card, const Ref<CommentModel>& model) override;

protected:
    // Received rows hide their like and menu buttons.
    virtual bool receivesComments() const = 0;
    // A reply of another code: what the list says (nothing by default).
    virtual void refused(const Ref<Response>&) {}
    Ref<UIRefreshTableView> tableView_;
    Ref<UIView> emptyView_;

private:
    CommentListTopButton topButton_;
};
