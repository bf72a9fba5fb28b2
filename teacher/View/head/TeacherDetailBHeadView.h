#pragma once
// The header of the teacher detail page: background, avatar, name, slogan, organization, an
// optional bar of four counts and, at its foot, the 40-point tab bar, which it pins under the
// navigation bar (in `parentConstainView`) once the content has scrolled up to it.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/media/AVAudioPlayer.h"
#include "teacher/View/head/TeacherAudioIntroFetcher.h"
#include "platform/uikit/views/UIView.h"

class AsynImageView;
class AudioBtn;
class VXTimer;
struct NSNotification;
class LineSegmentControl;
class TeacherDetailHomeModel;
class TeacherDetailBHeadView;

class TeacherDetailBHeadViewDelegate {
public:
    virtual ~TeacherDetailBHeadViewDelegate() = default;
    virtual void teacherDetailBHeadViewSegemntControlSeleted(const Ref<LineSegmentControl>& control) { (void)control; }
    virtual void teacherDetailBHeadViewGoodCommentBtnAction(const Ref<TeacherDetailBHeadView>&) {}
    virtual void teacherDetailBHeadViewAvtorTapAction(const Ref<TeacherDetailBHeadView>&) {}
    virtual void teacherDetailBHeadViewVideosTapAction(const Ref<TeacherDetailBHeadView>&) {}
    virtual void teacherDetailBHeadViewCourseTapAction(const Ref<TeacherDetailBHeadView>&) {}
    virtual void teacherDetailBHeadViewTeachTimesTapAction(const Ref<TeacherDetailBHeadView>&) {}
    virtual void teacherDetailBHeadViewStudentsTapAction(const Ref<TeacherDetailBHeadView>&) {}
    virtual void teacherDetailBHeadViewOrgAction(const Ref<TeacherDetailBHeadView>&) {}
    virtual void teacherDetailBHeadViewOrgVIPAction(const Ref<TeacherDetailBHeadView>&) {}
};

// One cell of the count bar: a number over its caption.
class DetailsBtn : public UIControl {
public:
    explicit DetailsBtn(CGRect frame);
    void didInit() override;
    void setTopContent(const std::optional<std::string>& top, const std::optional<std::string>& bottom);
    void setTopContent(const std::optional<std::string>& top);
    void layoutSubviews() override;
    Ref<UILabel> topLabel, bottomLabel;
};

class TeacherDetailBHeadView : public UIView, public AVAudioPlayerDelegate {
public:
    explicit TeacherDetailBHeadView(CGRect frame);
    void didInit() override;

    // 310 on a 320-point screen, grown by width / 320 × 40 on wide screens, in single precision.
    static double headHeight();
    // The tab titles a reply gives: 主页, 课程 unless both course counts are 0, 相册 with media.
    static std::vector<std::string> segmentTitles(const Ref<TeacherDetailHomeModel>& data);
    // The offset at which the tab bar reaches the navigation bar's bottom (64 + 40).
    static constexpr double kStuckOffset = -104;

    unsigned long currentSegmentSelectIndex = 0;
    Weak<UIView> parentConstainView;
    Weak<TeacherDetailBHeadViewDelegate> delegate;
    const Ref<TeacherDetailHomeModel>& data() const { return data_; }
    void setParentConstainView(const Ref<UIView>& view) { parentConstainView = view; }

    void setData(const Ref<TeacherDetailHomeModel>& data);
    void loadData(bool reload);
    void loadSegmentBtn();
    void setCurrentSegmentSelectIndex(unsigned long index);
    void segmentControlChanged(const Ref<LineSegmentControl>& control);
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView);
    // The audio introduction: played from its cached file at once, else downloaded into the
    // audio cache first (the button turning meanwhile); the ring follows the playback.
    void audioBtnAction();
    void playerAudio(const std::optional<std::string>& url);
    // The cache file name of an introduction: a hash of the whole address, so two clips that
    // share a last path component never share a file.
    static std::string getFileName(const std::string& url) { return TeacherAudioIntroFetcher::getFileName(url); }
    void clearAudio();
    void audioProgressChange();
    void sensorStateChange(const NSNotification& notification);
    void audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>& player, bool flag) override;
    Ref<AVAudioPlayer> audioPlayer;
    Ref<VXTimer> vxTimer;
    // The cached copy and the download under way, joined by a second tap.
    Ref<TeacherAudioIntroFetcher> audioFetcher;

    // Parts a test or the page probes.
    Ref<AsynImageView> bgImageView, avtorImageView, sexImageView;
    // The organization's membership badge, made by the first reply that has one.
    Ref<UIImageView> orgVIPImageView;
    // The picture centred behind the slogan.
    Ref<UIImageView> maskView;
    // The row of the name, the sex mark and the badge.
    Ref<UIView> nameView;
    Ref<UILabel> nameLabel, detailLabel, orgLabel;
    Ref<UIControl> orgLabelBgView;
    Ref<UIView> infoContentView, detailsContentView, contentContainView, segmentContainView;
    Ref<UIButton> videoBtn;
    Ref<AudioBtn> audioBtn;
    Ref<DetailsBtn> courseBtn, studentBtn, courseTimesBtn, goodCommentBtn;
    Ref<LineSegmentControl> segmentControl;
    bool segmentPinned() const;
    bool countBarShown() const { return countBarShown_; }

    void layoutSubviews() override;

private:
    void setUpView();
    void animayionInit();
    void runEntranceAnimation();
    void segmentControlValueChanged();
    void tapped(const Ref<UIControl>& sender);
    void orgVIPImageViewTapAction();
    void makeOrgVIPImageView();
    void playFile(const std::string& path);
    void observeProximity(bool on);
    Ref<TeacherDetailHomeModel> data_;
    bool countBarShown_ = false;
    CGFloat badgeWidth_ = 16;
    double bgTopInset_ = 0;
};
