#pragma once
// One teacher who answered a request: avatar, name, sex, introduction, the trial-or-buy button,
// "在线沟通" and "免费通话", and the teacher's written or spoken answer. Taps go up the
// responder chain as named events; the voice answer plays in the row.

#include <string>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class AudioPlayButton;
class AVAudioPlayer;
class AsynImageView;
class FindTeacherBaseInfoModel;
class ApplicantListTableViewCell;
class UIActivityIndicatorView;
class UIButton;
class VoiceNotePlayback;

inline constexpr const char* kApplicantListTableViewCellTeacherHomePressed = "kApplicantListTableViewCellTeacherHomePressed";
inline constexpr const char* kApplicantListTableViewCellCoursePressed = "kApplicantListTableViewCellCoursePressed";
inline constexpr const char* kApplicantListTableViewCellImPressed = "kApplicantListTableViewCellImPressed";
inline constexpr const char* kApplicantListTableViewCellThreeSidePressed = "kApplicantListTableViewCellThreeSidePressed";

class ApplicantListTableViewCellDelegate {
public:
    virtual ~ApplicantListTableViewCellDelegate() = default;
    virtual void startPlayAudioWith(const Ref<ApplicantListTableViewCell>& cell, const Ref<AVAudioPlayer>& player) = 0;
};

class ApplicantListTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    const Ref<FindTeacherBaseInfoModel>& model() const { return model_; }
    void setModel(const Ref<FindTeacherBaseInfoModel>& model, bool isBottom);
    bool isBottom = false;
    Weak<ApplicantListTableViewCellDelegate> delegate;

    static CGFloat getCellHeight(const Ref<FindTeacherBaseInfoModel>& model, bool isBottom);

    void startPlayAudio();
    void stopPlayAudio();
    bool isPlayingAudio() const;
    const Ref<VoiceNotePlayback>& playback() const { return playback_; }

    Ref<UIView> card;
    Ref<UIControl> headerArea;
    Ref<AsynImageView> avatarView;
    Ref<UILabel> nameLabel, introLabel, messageTitle, messageLabel;
    Ref<UIButton> courseButton, chatButton, callButton;
    Ref<AudioPlayButton> voiceButton;
    Ref<UIActivityIndicatorView> spinner;

    void layoutSubviews() override;

private:
    void send(const std::string& event);
    void audioAction();
    Ref<FindTeacherBaseInfoModel> model_;
    Ref<VoiceNotePlayback> playback_;
};
