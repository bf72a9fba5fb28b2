/*
 * The controller sits between three parties: the screen layers, chooser and failed overlay call it
 * through their delegate interfaces, a course page drives it through VXEmbeddedPlayer, and it
 * calls back to that page through VXPlayerCoursePage. Player, advertisement, orientation and
 * network events come in as notifications handled by private methods. The current model, URL,
 * screen type and lock flag are shared state that those paths meet in, so a change to one of them
 * has to hold for calls from the views, the page and the notifications alike.
 */
#pragma once
// The video player screen a page embeds (or presents full screen) to play the lessons of one
// course, one lesson at a time: it chooses the definition and the URL, plays the advertisement
// before the lesson, shows the cover, the play button, the spinner with the loading text, the
// small and full-screen control layers and the overlays, warns before playing over a mobile
// network, moves to the next lesson at the end and writes the play-history record. It fetches
// nothing itself but the cover picture.

#include <string>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "video/VideoPlayer/ViewController/VXEmbeddedPlayer.h"
#include "video/VideoPlayer/VideoPlayerNotifications.h"
#include "video/VideoPlayer/Views/VXPlayerOverlays.h"
#include "video/VideoPlayer/Views/VXScreenViews.h"

// These types appear in this header only through references, pointers and Ref, so naming them is
// enough here. Code that calls into them has to include their own headers.
class CustomAlertView;
class HYCircleLoadingView;
class NSURL;
class PKMoviePlayerController;
class UIPanGestureRecognizer;
class UITapGestureRecognizer;
class VideoCourseModel;
class VideoLessonModel;
class VideoPlayerModel;
struct NSNotification;

// What the player asks of the course page that embeds it.
class VXPlayerCoursePage {
public:
    // Virtual, so that a page destroyed through this interface still runs its own destructor.
    virtual ~VXPlayerCoursePage() = default;
    virtual void setAutoPlay(bool autoPlay) = 0;
    virtual void replayCurrentLesson() = 0;
    virtual void selectTab(long index) = 0;
    virtual void shareCourse() = 0;
    virtual void collectionCourse(const Ref<UIButton>& button) = 0;
    virtual std::string videoCourseId() const = 0;
    // The course as its summary tab built it (nil before the detail arrived).
    virtual Ref<VideoCourseModel> courseModel() const = 0;
};

// It answers the chooser and the failed overlay, but it does not implement
// VideoPlayerPurchaseViewDelegate. The delegate of purchaseView must therefore be another object,
// or the tap on its button goes nowhere.
class VXPlayerViewController : public UIViewController,
                               public ScreenViewDelegate,
                               public DefinitionViewDelegate,
                               public VideoPlayerFailedViewDelegate,
                               public UIGestureRecognizerDelegate,
                               public UITableViewDataSource,
                               public UITableViewDelegate,
                               public VXEmbeddedPlayer {
public:
    explicit VXPlayerViewController(unsigned long playerType = VXPlayerScreenTypeSmall);
    ~VXPlayerViewController() override;
    void didInit() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // Rotation itself is never refused here, so any limit on the orientations has to come from
    // supportedInterfaceOrientations.
    bool shouldAutorotate() const override { return true; }
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override;

    // Returns a reference to the member, so the result changes when the URL is replaced. Copy the
    // Ref to hold on to one particular URL.
    const Ref<NSURL>& contentURL() const override { return contentURL_; }
    void setContentURL(const Ref<NSURL>& url);
    long selectedIndex = 0;
    bool isLocked() const override;
    // Stores the flag and nothing more; no layer is told. lockScreen is the separate entry for the
    // screen layers.
    void setIsLocked(bool locked) override { isLocked_ = locked; }
    bool needVideoPlayHistory = true;
    void setHideShareBtn(bool hide) override;
    void setHideCollectionBtn(bool hide) override;
    bool onlySupportBigScreenType = false;
    // There is no setter for this flag, so outside code can read it but only the controller can
    // change it.
    bool isLocalUrl() const { return isLocalUrl_; }
    unsigned long screenType() const override { return screenType_; }
    void setScreenType(unsigned long type);
    // Uses the numbers of VideoDefinitionType, where 0 is none. As a plain integer it accepts
    // other values too, and for those the model returns no URL.
    unsigned long definitionType = 0;
    // Weak, because the page embeds the player: a strong reference back could keep both alive. It
    // has to be locked before each use, and the page may be gone by then.
    Weak<VXPlayerCoursePage> videoCourseVC;
    const Ref<VideoPlayerModel>& videoModel() const { return videoModel_; }
    Ref<VideoLessonModel> selectedVideoLesson() const;
    Ref<VideoPlayerPurchaseView> purchaseView;
    // The reload button of this overlay ends in replayVideo, provided the controller has been set
    // as its delegate.
    Ref<VideoPlayerFailedView> failedView;
    Ref<VXSmallScreenView> smalScreenView;
    Ref<VXBigSreenView> bigScreenView;
    double startPlayTime = 0;
    double bufferTime = 0;
    long bufferCount = 0;
    // A reference to the live list: a loop over it must not run code that changes the list, and a
    // caller that needs a lasting list should copy it.
    const std::vector<std::string>& adUrlList() const { return adUrlList_; }
    bool isFirstPlay = false;
    bool isSeeking = false;
    Ref<CustomAlertView> alertView;
    Ref<UIButton> playBtn;
    Ref<UIView> bgView;
    Ref<UIImageView> screenShotView;
    // Dropping the Ref does not stop a scheduled timer; it has to be invalidated first.
    Ref<NSTimer> bgViewTimer, adTimer;
    long currentOrientation = 0;
    // Its bar ignores ratios outside 0 to 1, so a drag shown before the duration is known changes
    // the text but leaves the bar as it was.
    Ref<SYSeekView> seekIndicatorView;
    Ref<HYCircleLoadingView> loadingView;
    // Created with alpha 0, so it stays invisible until its alpha is raised, however often its
    // progress is updated.
    Ref<VXProgressView> progressView;
    Ref<UILabel> speedLabel;
    std::vector<Ref<VideoLessonModel>> videoLessonList;
    bool isDesc = false;

    // The definition should be one the model has an address for; getSupportDefinitionType on the
    // model gives such a candidate, or 0 when there is none.
    void setVideoModel(const Ref<VideoPlayerModel>& model, unsigned long definition, unsigned long screenType) override;
    // The list, the position and the order flag come together because an index means something
    // only for the list and the order it was taken from.
    void loadViewWithVideoList(const std::vector<Ref<VideoLessonModel>>& lessons, long index, bool desc) override;
    void clearPlayer() override;
    void showScreenShotView() override;
    void showBgView();
    void hidBgView();

    // ScreenViewDelegate
    void playOrPause() override;
    void nextVideo() override;
    void seek(double seconds) override;
    void bgTimerInvalidate() override;
    void bgTimerStart() override;
    void changePlayerType(unsigned long type) override;
    void shareVideo() override;
    void collectionVideo(const Ref<UIButton>& button) override;
    void lockScreen(bool locked) override;
    // Lends a plain pointer without ownership. It is null while no player is held and must not be
    // stored, since the player can be replaced or released afterwards.
    PKMoviePlayerController* screenViewPlayerControl() override { return playerControl.get(); }
    void updateDownloadSpeed() override;
    void updateProgressView(float progress) override;
    // DefinitionViewDelegate, VideoPlayerFailedViewDelegate
    void selectedDefinition(unsigned long type) override;
    // Arrives from the button of the failed overlay, which does not hide itself when tapped.
    void replayVideo() override;
    // The lesson table of the full-screen layer.
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    // UIKit asks this before a recognizer sees the touch; answering false leaves the touch to the
    // view under the finger, such as a button or the table.
    bool gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer, const Ref<UITouch>& touch) override;

    void setupUIAnimated(bool animated);

private:
    void play();
    void showLoading();
    void hideLoading();
    void stopAdvertisement();
    void writePlayHistory();
    // The play statistics: the attributes every event carries, and one event with its own.
    Json getLogAttributes() const;
    // The event's own attributes default to an empty object rather than null, so an event without
    // any still passes a valid object.
    void logEvent(const char* name, const Json& own = Json::object()) const;
    void lessonStoppedStatistics();
    void loadStateChanged(const NSNotification& note);
    void playbackStateChanged(const NSNotification& note);
    void playbackFinished(const NSNotification& note);
    void adWillLoad(const NSNotification& note);
    void adWillPlay(const NSNotification& note);
    void adEnded(const NSNotification& note);
    void orientationChanged(const NSNotification& note);
    void lessonSelected(const NSNotification& note);
    void networkChanged(const NSNotification& note);
    void handleTapGesture(const Ref<UITapGestureRecognizer>& recognizer);
    // A pan recognizer reports one drag through many calls, so whatever must last from its start
    // to its end has to live in members, not in locals.
    void handlePanGesture(const Ref<UIPanGestureRecognizer>& recognizer);
    float adjustVolume(double verticalSpeed);
    void dismissFullScreenOnly(std::function<void()> then);
    void buildNetworkAlert();
    void observeOrientation();
    bool adPlaying() const;

    Ref<NSURL> contentURL_;
    Ref<VideoPlayerModel> videoModel_;
    std::vector<std::string> adUrlList_;
    // Zero is the small screen, the same value on which the overlays choose their small layout;
    // other values give them the full-screen one.
    unsigned long screenType_ = 0;
    bool isLocked_ = false;
    bool isLocalUrl_ = false;
    bool observingOrientation_ = false;
    bool seekPan_ = false;
    double panTarget_ = 0;
    Ref<NSObject> coverLoad_;
};
