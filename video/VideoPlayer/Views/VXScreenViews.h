#pragma once
// The player's two control layers: the small one over the video inside a portrait page and
// the full-screen one. They read the movie player through their delegate, refresh on a
// 0.5-second timer, follow the player's notifications and report every action to the delegate.

#include <string>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "video/VideoPlayer/Views/VXProgressWidgets.h"

class PKMoviePlayerController;
class DefinitionView;
class VideoPlayListView;
struct NSNotification;

class ScreenViewDelegate {
public:
    virtual ~ScreenViewDelegate() = default;
    virtual void playOrPause() = 0;
    virtual void nextVideo() = 0;
    virtual void seek(double seconds) = 0;
    virtual void bgTimerInvalidate() = 0;
    virtual void bgTimerStart() = 0;
    virtual void changePlayerType(unsigned long type) = 0;
    virtual void shareVideo() = 0;
    virtual void collectionVideo(const Ref<UIButton>& button) = 0;
    virtual void lockScreen(bool locked) = 0;
    // What the player screen offers besides: its movie player (nil for any other delegate,
    // whose layers then never refresh), the loading text and the thin progress line.
    virtual PKMoviePlayerController* screenViewPlayerControl() { return nullptr; }
    virtual void updateDownloadSpeed() {}
    virtual void updateProgressView(float progress) { (void)progress; }
};

// What both layers share: the play button, the progress bar, the two times and the timer.
class VXScreenViewBase : public UIView {
public:
    using UIView::UIView;
    ~VXScreenViewBase() override;

    Weak<ScreenViewDelegate> delegate;
    Ref<UIButton> playBtn;
    Ref<HiProgressView> progressView;
    Ref<UILabel> relTimeLabel, durationLabel;
    Ref<NSTimer> progressTimer;

    virtual void updateVideoInfo() = 0;
    void setRelTime(long relTime, long durationTime);
    void clearScreenView();
    void tappedPlay();
    static std::string timeText(long seconds);

protected:
    void observePlayer();
    void attachSlider();
    void startTimer();
    void stopTimer();
    virtual const char* durationFormat() const = 0;
    Ref<UIButton> imageButton(CGRect frame, const char* image, void (VXScreenViewBase::*action)());
    Ref<UILabel> timeLabel(CGRect frame, NSTextAlignment alignment, const std::string& text);

private:
    void playbackStateChanged(const NSNotification& note);
    void sliderMoved();
    void sliderReleased();
};

class VXSmallScreenView : public VXScreenViewBase {
public:
    explicit VXSmallScreenView(CGRect frame);
    void didInit() override;
    void updateVideoInfo() override;
    Ref<UIView> topBar, bottomBar;
    Ref<UIButton> fullScreenBtn;

protected:
    const char* durationFormat() const override { return "/"; }

private:
    void tappedFullScreen();
};

class VXBigSreenView : public VXScreenViewBase {
public:
    explicit VXBigSreenView(CGRect frame);
    void didInit() override;
    void updateVideoInfo() override;

    Ref<UILabel> titleLabel;
    Ref<UIButton> nextBtn, shareBtn, collectionBtn, definitionBtn, lessonBtn, lockBtn, backBtn;
    Ref<UIView> topBar, bottomBar;
    Ref<DefinitionView> definitionView;
    Ref<VideoPlayListView> videoListView;

    void setDefinition(unsigned long code);
    void setDefinitionBtnUserEnabled(bool enabled);
    void hideScreenView();
    void lockScreen();
    bool isLocked() const { return lockBtn->tag == 1; }

protected:
    const char* durationFormat() const override { return ""; }

private:
    void tappedBack();
    void tappedShare();
    void tappedCollection();
    void tappedNext();
    void tappedDefinition();
    void tappedLesson();
};
