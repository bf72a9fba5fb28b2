/*
 * Declares one view controller that implements the table's data source and delegate as well as the
 * callback interfaces of the base-info cell, the comment cell and the banner. Control comes in
 * through those overrides and through CourseDetailProtocol, which hands over the course model and
 * gives out the scroll view. Section and OtherInfoRow name the positions in the list. The views
 * and the model are held by strong references, while the delegate, the teachers cell and the open
 * pop-up are held weakly.
 */
#pragma once
// The course tab of the course detail page: a photo banner over one grouped list of five
// sections — the course's head, its lesson way, plan, institution and teachers, the description
// entries, the first evaluations and the share row. The list sits in the upper page of a
// two-page pager; a drag past the list's end, released with momentum, asks the page to bring the
// details up into the lower page.

#include <optional>
#include <string>

#include "course/detail/cells/CourseDetailABaseInfoTableViewCell.h"
#include "course/detail/CourseDetailProtocol.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "teacher/View/rows/TeacherDetailCommentTableViewCell.h"
#include "ui/widgets/scrolling/QVLBannerFocusView.h"

// Forward declarations are enough for the weak and strong handles below; code that calls into
// these two classes has to include their full headers.
class CourseDetailTecahersTableViewCell;
class CustomAlertView;

class CourseDetailAViewController : public UIViewController,
                                    public CourseDetailProtocol,
                                    public UITableViewDataSource,
                                    public UITableViewDelegate,
                                    public CourseDetailABaseInfoTableViewCellDelegate,
                                    public CommentTableViewCellDelegate,
                                    public QVLBannerFocusViewDelegate {
public:
    // The values run from 0 without gaps, so kSectionCount comes out as 5 and is a count, not a
    // section. A new section belongs before it, and inserting one shifts the numbers of those that
    // follow.
    enum Section : long { kBaseInfo = 0, kOtherInfo, kDescription, kEvaluations, kShare, kSectionCount };
    // Rows inside kOtherInfo, from 0 to kTeachersRow at 3. Being unscoped and based on long, these
    // values compare directly with an index path's row.
    enum OtherInfoRow : long { kLessonWayRow = 0, kPlanRow, kOrganizationRow, kTeachersRow };
    static constexpr double kSyllabusWidth = 250;
    static constexpr double kQRCardHeight = 334;

    // Held weakly, so this controller does not keep its delegate alive; lock it and test the
    // result before calling.
    Weak<CourseDetailAVCDelegate> delegate;
    // This getter and the three after it are not const, so const members such as titleHeader
    // cannot call them.
    Ref<UIScrollView> contentScrollView();
    Ref<UITableView> tableView();
    Ref<QVLBannerFocusView> bannerView();
    Ref<UIButton> footerView();
    // The cell can go away while the controller lives on, so lock this for each use and expect
    // null.
    Weak<CourseDetailTecahersTableViewCell> teachersTableViewCell;
    // The last pop-up this tab opened (syllabus or QR card), while it is up.
    Ref<CustomAlertView> shownAlert() const { return shownAlert_.lock(); }

    void viewDidLoad() override;
    void setUpView();
    void loadViewData();
    Ref<UIScrollView> getScrollView() override;
    bool courseDetailViewDidAppeared() override;
    Ref<CourseDetailViewModel> courseDetailModel() const override { return model_; }
    void setCourseDetailModel(const Ref<CourseDetailViewModel>& model) override;

    // --- the list
    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    // In a definition that keeps the parameter name tableView, the parameter hides the member
    // function of the same name.
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    // The decelerate flag is true when the list keeps moving after the finger lifts, and false
    // when it stops at the release.
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;

    // --- the rows' reports
    void courseDetailOtherInfoAction(const NSIndexPath& indexPath);
    void courseDetailABaseInfoTableViewCell_couponButtonSelected(const Ref<CourseDetailABaseInfoTableViewCell>& cell,
                                                                 const Ref<CourseInfoModel>& model) override;
    // The url is a reference to the caller's string; copy it if work that outlives the call needs
    // it.
    void courseDetailABaseInfoTableViewCell_certViewTapAction(const Ref<CourseDetailABaseInfoTableViewCell>& cell,
                                                              const std::string& url) override;
    void turnToStudentHomeViewWith(const Ref<UIView>& cell, const Ref<CommentModel>& model) override;
    void moreComment(const Ref<NSObject>& sender);
    void shareTimeLine();
    void shareSession();
    void shareQR();

private:
    Ref<UITableViewCell> customOtherInfoTeachersCellForRowAtIndexPath(const NSIndexPath& indexPath);
    Ref<UITableViewCell> customShareInfoCellForRowAtIndexPath(const NSIndexPath& indexPath);
    Ref<UIView> titleHeader(const std::string& title) const;
    void showSyllabus();
    // Takes an optional, so a missing address can be passed as it is.
    void openURL(const std::optional<std::string>& url);
    long commentRows() const;
    long descriptionRows() const;

    // courseDetailModel() hands out this same reference, so callers share the object and do not
    // get a copy.
    Ref<CourseDetailViewModel> model_;
    Ref<UIScrollView> contentScrollView_;
    Ref<UITableView> tableView_;
    Ref<QVLBannerFocusView> bannerView_;
    Ref<UIButton> footerView_;
    // Weak, so this field does not prolong the pop-up's life; shownAlert() gives null once the
    // pop-up is destroyed.
    Weak<CustomAlertView> shownAlert_;
};
