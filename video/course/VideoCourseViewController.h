#pragma once
// The detail page of one video course, opened by its number: the embedded player at the top,
// the "详情" / "目录" / "评价" tabs under it and the bottom bar with the join button. It loads
// video_course/detail, resumes where the play record left off, and finds each lesson's video:
// a finished download first, else the server's play information.

#include <string>
#include <vector>

#include "network/api/APIClient.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/VXPageViewController.h"
#include "video/VideoPlayer/ViewController/VXPlayerViewController.h"
#include "video/course/VideoCouresSummaryViewController.h"
#include "video/course/VideoCourseRules.h"
#include "video/course/views/VideoAddEvaluationView.h"
#include "video/course/views/VideoEvaluateStatusView.h"

class VXMyVideoCacheMoreContentView;
class VideoLessonListViewController;
class VideoLessonModel;
class VXPDownloadTask;
class EditingTextPopView;
class NSURLConnection;
struct NSNotification;

class VideoCourseViewController : public BaseViewController,
                                  public VXPlayerCoursePage,
                                  public VideoPlayerPurchaseViewDelegate,
                                  public VXPageViewControllerDataSource,
                                  public VXPageViewControllerDelegate,
                                  public VideoCouresSummaryViewControllerDelegate,
                                  public ShowAddEvaluationViewDelegate,
                                  public videoAddEvaluationViewDelegate {
public:
    explicit VideoCourseViewController(std::string videoCourseId);
    ~VideoCourseViewController() override;
    void didInit() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void backAction(const Ref<NSObject>& sender) override;
    // The page turns only while the player's screen is unlocked; off screen it stands upright.
    bool shouldAutorotate() const override;
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override;

    std::optional<std::string> sku() const override { return videoCourseId_; }
    bool has_add_course() const override { return has_add_course_; }
    bool has_buy_course() const override { return has_buy_course_; }
    bool within_expire() const override { return within_expire_; }
    bool hasFavorite() const { return hasFavorite_; }
    bool isAppear() const { return isAppear_; }
    bool autoPlay() const { return autoPlay_; }
    long index() const { return index_; }

    Ref<VXPlayerViewController> playerVC;
    Ref<VXPageViewController> pageVC;
    Ref<VideoCouresSummaryViewController> summaryVC;
    Ref<VideoLessonListViewController> lessonListVC;
    Ref<UIViewController> commentVC;
    Ref<UIButton> backBtn, collectionBtn, shareBtn, downloadBtn, joinBtn;
    Ref<UIView> bottomView;

    void requestVideoCourseDetail();
    void selectedVideoLessonWithIndex(long index);
    void getVideoPlayModel(const Ref<VideoLessonModel>& lesson);
    // The outside video page, fetched with the agent and referer the play information names;
    // its body is collected and decoded by the server.
    void letvUrlString(const std::string& url, const std::string& refer, const std::string& agent);
    void decodeVideoPlayinfo();
    const Bytes& responseData() const { return responseData_; }

    // Join, buy and the visitor purchase (VideoCourseViewController+Actions.cpp).
    void joinCourse();
    void buyLessonVideo() override { joinCourse(); }
    void addVideoCourse();
    void buyVideoCourse();
    void visitorJoinCourse();
    // The login gate: `after` runs once the user has signed in.
    void logAction(std::function<void()> after);
    // The bar's other buttons and the evaluation.
    void downloadBtnAction(const Ref<NSObject>& sender);
    void showNoticeInfo();
    // The lesson chooser panel under the player: nil while hidden, a new one each opening.
    Ref<VXMyVideoCacheMoreContentView> cacheView;
    void showDownLoadView();
    void hideDownLoadView();
    void showDownloadGuideIfNeeded();
    // The summary's teacher row: the teacher's own link, else the teacher's page; an
    // institution by its link.
    void selectedTeacherWithVideoTeacherModel(const Ref<VideoTeacherModel>& teacher) override;
    // The summary's evaluation row: the "评价" tab.
    void selectedCommentWithOrganizationModel(const Ref<OrganizationModel>&) override { selectTab(2); }
    void selectedOrganizationWithOrganizationModel(const Ref<OrganizationModel>& organization) override;
    void sendEvaluateInfoWith(const std::string& text, long startNumber, bool isAnonymity);
    // After a join or an evaluation: the summary and the evaluations again.
    void forcedToRefresh();
    const std::string& orderId() const { return orderId_; }
    const Json& shareInfo() const { return shareInfo_; }

    // The evaluation form under the player and its text editor
    // (VideoCourseViewController+Evaluation.cpp).
    Ref<VideoAddEvaluationView> evaluateView;
    Ref<EditingTextPopView> editinView;
    Ref<UIView> editinBackdrop;
    void gotoEvaluateVideoClassWith(const Ref<VideoEvaluateStatusView>& view, long startNumber) override;
    void tapEvaluateTextWith(const Ref<VideoAddEvaluationView>& view, const std::string& text) override;
    void sendEvaluateInfoWith(const Ref<VideoAddEvaluationView>& view, const std::string& text, long startNumber,
                              bool isAnonymity) override;
    void finishEditingBtnPressed(const Ref<NSObject>& sender);
    void keyboardWillShow(const NSNotification& note);
    void keyboardWillHide(const NSNotification& note);
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    // Landscape takes the back button, the form, the editor and the download panel away and the
    // back swipe off; portrait gives the button and the swipe back.
    void orientationChanged(const NSNotification& note);
    void observeOrientation();

    // VXPlayerCoursePage
    void setAutoPlay(bool on) override { autoPlay_ = on; }
    void replayCurrentLesson() override;
    void selectTab(long index) override;
    void shareCourse() override;
    void collectionCourse(const Ref<UIButton>& button) override;
    std::string videoCourseId() const override { return videoCourseId_; }
    Ref<VideoCourseModel> courseModel() const override;

    // VXPageViewControllerDataSource
    long numberOfPages(const Ref<VXPageViewController>& controller) override;
    Ref<UIViewController> pageViewController_viewControllerForPageIndex(const Ref<VXPageViewController>& controller,
                                                                        long index) override;
    std::string pageViewController_titleForPageIndex(const Ref<VXPageViewController>& controller, long index) override;
    std::optional<long> widthOfButtonMargin(const Ref<VXPageViewController>& controller) override;

private:
    void buildBottomBar();
    void applyCourse(const Json& videoCourses);
    void applyCourseLessons(const Json& videoCourses);
    void handleDataToUpdateBottomView();
    void selectedWithVideoLesson(const Ref<VideoLessonModel>& lesson);
    void setPlayerWithTask(const Ref<VXPDownloadTask>& task);
    void handOver(const Ref<VideoPlayerModel>& model, unsigned long definition);
    // The fields both server sources fill alike.
    void fillPlayModel(const Ref<VideoPlayerModel>& model);
    void outsidePageFailed();
    friend class VideoOutsidePageLoad;
    void selectedVideoLesson(const NSNotification& note);
    void videoCourseBought(const NSNotification& note);
    void applicationDidEnterBackground(const NSNotification& note);
    void applicationWillEnterForeground(const NSNotification& note);
    void showMessage(const std::string& text, const Ref<UIView>& over);
    void showLoading();
    void hideLoading();
    void showFailedView(std::function<void()> reload);
    void applyDetail(const Json& result);
    void joinAction(const Ref<NSObject>&) { joinCourse(); }
    void collectionAction(const Ref<NSObject>& sender);
    void shareAction(const Ref<NSObject>&) { shareCourse(); }
    void playSelectedLesson();
    void showVisitorAlert();
    void makeVisitorAccount();
    void setFavouriteShown(bool selected);
    void openWebPage(const std::string& url);

    std::string videoCourseId_;
    bool has_add_course_ = false, has_buy_course_ = false, within_expire_ = false, hasFavorite_ = false;
    bool isEnterBackgroudPasue = false;  // the page paused the player when the app went to the background
    bool isAppear_ = false, autoPlay_ = false, isShowLoading_ = true, hasPlayhistory_ = false;
    bool isLoginJoinCourse_ = false, isVisitorJoinCourse_ = false, isCommentToRefreshed_ = false;
    std::string orderId_, purchase_id_video_, payUrlString_, orderUrlString_;
    Json shareInfo_;
    long index_ = 0;
    std::string expire_time_, videoTitle_;
    Json cacheViewCourseDict_;
    std::vector<Ref<VideoLessonModel>> lessons_;
    APIOperation requestDetailOperation, requestFetchOperation, requestDecodeOperation, requestAddCommentOperation;
    Bytes responseData_;
    Ref<NSURLConnection> outsideConnection_;
    // The outside page last asked for, for the failed view's reload.
    std::string outsideUrl_, outsideRefer_, outsideAgent_;
};
