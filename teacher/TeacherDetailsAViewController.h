#pragma once
// The teacher detail page, opened by teacher number: one request for the teacher's detail,
// the header over up to three child tabs (home, courses, album) whose scroll views take turns
// carrying the header, and a navigation bar that turns white as the content scrolls up.

#include <optional>
#include <string>
#include <vector>

#include "evaluation/View/TeacherDetailSelectCommentPopupView.h"
#include "media/PictureBrowser/VXPictureBrowserDelegate.h"
#include "teacher/View/head/TeacherDetailBHeadView.h"
#include "ui/base/screens/BaseViewController.h"
#include "teacher/TeacherNotifications.h"

class FlowButton;
class TeacherBaseModel;
class TeacherDetailHomeModel;
class TeacherDetailTabViewController;
class UIActivityIndicatorView;
class VXCNNetRequestOperation;
class TeacherDetailsConsultationView;

class TeacherDetailsAViewController : public BaseViewController,
                                      public UIScrollViewDelegate,
                                      public TeacherDetailBHeadViewDelegate,
                                      public VXPictureBrowserDelegate {
public:
    ~TeacherDetailsAViewController() override;

    bool show = true;
    long currentSeletedSegment() const { return currentSeletedSegment_; }
    void setCurrentSeletedSegment(long index);
    long stateBarStyle = 1;
    std::optional<std::string> teacher_id;
    std::optional<std::string> category_id;
    void setTeacher_id(const std::optional<std::string>& number) { teacher_id = number; }

    Ref<TeacherDetailBHeadView> teacherDetailHeadView();
    Ref<UIScrollView> constainView;
    Ref<UIActivityIndicatorView> indicatorView;
    Ref<UIButton> backBtn, messageBtn;
    Ref<UIImage> navBgImage;
    double navBgAlpha = 0;  // the white of the bar's background image, 0 for clear
    Ref<TeacherDetailHomeModel> teacherModel;
    Ref<TeacherBaseModel> teacherBaseModel;
    std::vector<Ref<TeacherDetailTabViewController>> viewControllers;
    Ref<TeacherDetailTabViewController> currentViewController;
    Json resultDic, share_info, ad_info;

    std::optional<std::string> sku() const override { return teacher_id; }

    // The tabs a model gives, in tab-bar order (home; courses unless both counts are 0; album
    // with media).
    static std::vector<std::string> tabKinds(const Ref<TeacherDetailHomeModel>& model);

    // The toolbar: share, consult, follow.
    Ref<UIView> toolBarView;
    Ref<FlowButton> popButton_;
    Ref<UIButton> shareBtn, focusedBtn;
    Ref<TeacherDetailsConsultationView> consultationView;
    Ref<TeacherDetailSelectCommentPopupView> popView;  // the course choice of a review, once made
    void setupToolBarView();
    void setCustomFocuseBtn();
    void closeCommentPopup();  // every toolbar action first closes a shown course choice
    void shareBtnAction();
    void contactBtnPressed();
    void focuseBtnAction();
    // The bar's message button: the messages screen, behind the login gate.
    void messageBtnAction();
    // The customer-service chat; no control of the page calls it.
    void serviceBtnPressed();
    // The favourite toggle: no control sends it; a caller passes the button that shows the state.
    void collectionBtnAction(const Ref<UIButton>& sender);

    void requestServer() override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    // The back-to-top button: shown once the tab's list is scrolled past its height less the
    // bars, hidden near the top; it scrolls the tab on show back to its top.
    void popCheck(const Ref<UIScrollView>& scrollView);
    Ref<FlowButton> popButton();
    void popButtonAction();
    void teacherDetailBHeadViewSegemntControlSeleted(const Ref<LineSegmentControl>& control) override;
    // The header's taps.
    void teacherDetailBHeadViewGoodCommentBtnAction(const Ref<TeacherDetailBHeadView>&) override;
    void teacherDetailBHeadViewAvtorTapAction(const Ref<TeacherDetailBHeadView>&) override;
    void teacherDetailBHeadViewVideosTapAction(const Ref<TeacherDetailBHeadView>&) override;
    void teacherDetailBHeadViewCourseTapAction(const Ref<TeacherDetailBHeadView>&) override;
    void teacherDetailBHeadViewTeachTimesTapAction(const Ref<TeacherDetailBHeadView>&) override;
    void teacherDetailBHeadViewStudentsTapAction(const Ref<TeacherDetailBHeadView>&) override;
    void teacherDetailBHeadViewOrgAction(const Ref<TeacherDetailBHeadView>&) override;
    void teacherDetailBHeadViewOrgVIPAction(const Ref<TeacherDetailBHeadView>&) override;
    // The avatar in the picture browser.
    std::vector<Ref<VXPicture>> photos, thumbs;
    Ref<UIViewController> browser;  // opened by its key
    std::optional<unsigned long> numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) override;
    Ref<VXPicture> photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<VXPicture> photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    // Write an evaluation: the order to evaluate, or the toast when none can be.
    void writeCommentAction();
    void requestCanOrderCommentList();
    void backAction(const Ref<NSObject>& sender) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    void customNavigationBar() override;
    void setUpView() override;

private:
    void setUpNavgationBar();
    void setNavBgImage(double whiteAlpha);
    void handleBaseDataToUpdateView();
    void handleBaseDataToRefreshView();
    void buildModel();
    void showFailedView();
    void loadViewControllers(const std::vector<Ref<TeacherDetailTabViewController>>& tabs);
    void changeToViewController(const Ref<TeacherDetailTabViewController>& tab);
    void changeCurrentViewController();
    void sycScrollViewScroll(const Ref<UIScrollView>& scrollView);
    void teacherDetailRefreshAction(const NSNotification& notification);
    void sendDetailRequest(bool refresh);
    void pushWebPage(const std::optional<std::string>& url);

    long currentSeletedSegment_ = 0;
    long preStatusBarStyle_ = 0;
    Ref<TeacherDetailBHeadView> headView_;
    Ref<VXCNNetRequestOperation> op_;
};
