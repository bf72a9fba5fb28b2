/*
 * Declares a screen that acts as its own table data source, table delegate, paging loader and card
 * delegate. A request fills resultDic, handleDataToUpdateView moves its entries into commentArr,
 * and the table methods read the rows from there. The caller sets model before the view loads,
 * since the title and the first request are both made from it.
 */
#pragma once
// All evaluations one student wrote on one course, page by page from comment/getMoreComment:
// the first row in the card's full form, every further row compact.

#include "app/Base/Model/CommentTableViewCellDelegate.h"
#include "evaluation/List/CommentListTopButton.h"
#include "evaluation/List/CommentPhotoSet.h"
#include "network/api/APIClient.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class PersonalValuationSameCourseViewController : public BaseViewController,
                                                  public UITableViewDataSource,
                                                  public UITableViewDelegate,
                                                  public ListLoader,
                                                  public CommentTableViewCellDelegate {
public:
    // May be null: the title then has no name, and the student and course are requested as null
    // with the anonymous flag 0.
    Ref<CommentModel> model;  // names the student, the course and the anonymous flag
    Ref<UIRefreshTableView> tableView;
    // The last successful reply's result; it is stored just before handleDataToUpdateView, which
    // reads its page from here.
    Json resultDic;
    // The rows of all pages loaded so far, in arrival order; cleared when a first page arrives.
    std::vector<Ref<CommentModel>> commentArr;
    bool isPopButton() const { return topButton.offered(); }
    // Has to stay a member of this controller, because the browser's delegate pointer keeps the
    // controller alive, not the set itself.
    CommentPhotoSet photoSet;
    // The latest list request, cancelled before a new one is sent and when the controller is
    // destroyed.
    APIOperation op;

    ~PersonalValuationSameCourseViewController() override;
    void viewDidLoad() override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    Ref<FlowButton> popButton();
    void setIsPopButton(bool offered);
    void popButtonAction();
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

    void fixPhoto(const Ref<UIView>& card, const Json& photos, long index) override;
    void turnToStudentHomeViewWith(const Ref<UIView>& card, const Ref<CommentModel>& model) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;

private:
    CommentListTopButton topButton;
};
