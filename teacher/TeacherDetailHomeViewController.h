#pragma once
// The home tab of the teacher detail page: one grouped table of eleven sections (basic facts,
// courses, coupon, introduction, experience, case, album, web detail, articles, evaluations,
// ID and QR card) shown from the page's reply model; it sends no request of its own.

#include <functional>
#include <optional>
#include <string>

#include "platform/uikit/scrolling/UITableView.h"
#include "teacher/TeacherDetailTabViewController.h"
#include "teacher/View/rows/TeacherDetailCommentTableViewCell.h"
#include "ui/base/categories/UIResponder+Router.h"

class TeacherDetailHomeModel;
class TeacherDetailCourseModel;

class TeacherDetailHomeViewController : public TeacherDetailTabViewController,
                                        public UITableViewDataSource,
                                        public UITableViewDelegate,
                                        public VXRouterEventHandling,
                                        public CommentTableViewCellDelegate {
public:
    void setHomeModel(const Ref<TeacherDetailHomeModel>& model) { homeModel = model; }
    Ref<TeacherDetailHomeModel> homeModel;
    // The home tab shows no ad banner: the value is accepted and dropped.
    void setAd_info(const Json&) override {}
    bool expandTag = false;

    Ref<UITableView> tableView();
    Ref<UIScrollView> getScrollView() override { return tableView(); }
    void viewDidLoad() override;

    enum Section : long {
        kBasic,
        kCourses,
        kCoupon,
        kIntro,
        kExperience,
        kCases,
        kAlbum,
        kWebDetail,
        kArticles,
        kComments,
        kCard,
        kCount
    };
    // The header text of a section that has one (also what the header view shows).
    std::optional<std::string> headerTitle(long section) const;
    std::optional<std::string> footerTitle(long section) const;

    // --- table
    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_willDisplayHeaderView_forSection(const Ref<UITableView>& tableView, const Ref<UIView>& view,
                                                    long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override {
        TeacherDetailTabViewController::scrollViewDidScroll(scrollView);
    }

    // --- rows' callbacks
    void routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) override;
    void turnToStudentHomeViewWith(const Ref<UIView>& cell, const Ref<CommentModel>& model) override;

    // --- navigation
    void gotoWebVC(const std::optional<std::string>& url);
    void logAction(std::function<void()> block) { loginAction(std::move(block)); }
    void gotoTuikuan();
    // The refund-process page of the mobile web site, in the scheme that site is set to.
    static std::string refundProcessURL();
    // The QR card in a pop-up of the alert's default custom-view width.
    static constexpr CGFloat kQRCardWidth = 250, kQRCardHeight = 334;
    void gotoBrowserQR();
    void courseTapped(const Ref<TeacherDetailCourseModel>& course);
    void footerTapped(long section);

protected:
    void reloadContent() override;

private:
    void showAlbumTab();
    void showDialog(const Json& dialog);
    void toggleSpecialty(bool animateCell);
    void raiseMinimumContentHeight();
    Ref<UITableView> tableView_;
    Ref<NSObject> dialogTarget_;
};
