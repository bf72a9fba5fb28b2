#pragma once
// A frame-based teacher header filled from the list model: an optional video strip, the photo
// avatar, name with sex mark and view count, the medal row, an audio-introduction bubble, the
// teaching-age / certifications / evaluations row and a 40-point tab bar ("课程", "经历",
// "详情" with a further-information page) that pins under the navigation bar on scrolling.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/TeacherModel.h"
#include "platform/media/AVAudioPlayer.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "teacher/View/head/HeadPhotoView.h"
#include "teacher/View/head/TeacherAudioIntroFetcher.h"
#include "ui/base/BaseView.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/scrolling/TarnexParallaxHeadView.h"

class TeacherDetailAHeadView;

class TeacherDetailAHeadViewDelegate {
public:
    virtual ~TeacherDetailAHeadViewDelegate() = default;
    virtual void teacherDetailAHeadViewSegemntControlSeleted(const Ref<LineSegmentControl>& control) { (void)control; }
    virtual void teacherDetailAHeadViewAvtorTapAction(const Ref<TeacherDetailAHeadView>& header) { (void)header; }
    virtual void teacherDetailAHeadViewCertificationBtnAction(const Ref<TeacherDetailAHeadView>& header) { (void)header; }
    virtual void teacherDetailAHeadViewGoodCommentBtnAction(const Ref<TeacherDetailAHeadView>& header) { (void)header; }
};

class TeacherDetailAHeadView : public UIView, public AVAudioPlayerDelegate {
public:
    TeacherDetailAHeadView(CGRect frame, const Ref<TeacherModel>& teacher);
    explicit TeacherDetailAHeadView(CGRect frame) : UIView(frame) {}
    ~TeacherDetailAHeadView() override;
    void didInit() override;

    // (140 with videos or the second flag, else 110) + (200 with videos, else 30).
    static double headHeight(bool hasVideos, bool other);

    const Ref<TarnexParallaxHeadView>& parallaxheadView() const { return parallaxheadView_; }
    // One object serves the header and the video strip.
    const Weak<NSObject>& delegate() const { return delegate_; }
    void setDelegate(const Weak<NSObject>& delegate);
    const Ref<TeacherModel>& data() const { return data_; }
    void setData(const Ref<TeacherModel>& teacher);
    Weak<UIView> parentConstainView;  // takes the pinned tab bar
    unsigned long currentSegmentSelectIndex() const { return currentSegmentSelectIndex_; }
    void setCurrentSegmentSelectIndex(unsigned long index);
    bool hasVideo = false;

    Ref<BaseView> audioCellView;
    Ref<HeadPhotoView> photoView;
    Ref<UIImageView> sexImageView, speakerImageView;
    Ref<UILabel> nameLabel, viewCountLabel, audioLengthLabel;
    Ref<UIActivityIndicatorView> spinner;
    Ref<UIView> contentArea, avatarBlock, nameRow, medalRow, thirdRow, audioArea, detailArea, segmentStrip;
    Ref<UIButton> alertButton;
    Ref<LineSegmentControl> segmentControl;
    std::vector<Ref<UIImage>> voiceFrames;
    Ref<AVAudioPlayer> audioPlayer;
    Ref<TeacherAudioIntroFetcher> audioFetcher;

    void segmentControlChanged(const Ref<LineSegmentControl>& control);
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView);
    void clearAudio();
    void photoAction();
    void btnAction(const Ref<UIButton>& sender);
    void showSpecialInfo();
    void audioPlayAction();
    void playerAudio(const std::optional<std::string>& url);
    // "N\"" up to a minute, "M'S\"" beyond.
    static std::string audioLengthText(long seconds);
    void audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>& player, bool flag) override;

private:
    void setUpView();
    void updateViewFrame();
    void loadViewData();
    void setUpSegmentControl();
    void fillMedals();
    void fillThirdRow();
    void playFile(const std::string& path);
    bool hasAudio() const;
    bool hasMedals() const;

    Ref<TarnexParallaxHeadView> parallaxheadView_;
    Weak<NSObject> delegate_;
    Ref<TeacherModel> data_;
    unsigned long currentSegmentSelectIndex_ = 0;
    bool sexShown_ = false;
};
