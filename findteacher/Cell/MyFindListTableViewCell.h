#pragma once
// One request in the student's request list: when it was posted, what was asked, a written or
// spoken note, and a footer button saying where the request stands (with the avatars of the
// teachers who answered or were chosen) that reports the request up the responder chain.

#include <string>

#include "platform/uikit/scrolling/UITableViewCell.h"

class AudioPlayButton;
class AVAudioPlayer;
class FindTeacherOrderListModel;
class MyFindListTableViewCell;
class NSAttributedString;
class UIActivityIndicatorView;
class UIButton;
class VoiceNotePlayback;

inline constexpr const char* kMyFindListTableViewCellFooterPressed = "kMyFindListTableViewCellFooterPressed";

class MyFindListTableViewCellDelegate {
public:
    virtual ~MyFindListTableViewCellDelegate() = default;
    virtual void startPlayAudioWith(const Ref<MyFindListTableViewCell>& cell, const Ref<AVAudioPlayer>& player,
                                    const std::string& url) = 0;
};

class MyFindListTableViewCell : public UITableViewCell {
public:
    static constexpr CGFloat kFooterHeight = 77;

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    const Ref<FindTeacherOrderListModel>& model() const { return model_; }
    void setModel(const Ref<FindTeacherOrderListModel>& model);
    Weak<MyFindListTableViewCellDelegate> delegate;
    void setDelegate(const Weak<MyFindListTableViewCellDelegate>& d) { delegate = d; }

    static CGFloat getCellHeight(const Ref<FindTeacherOrderListModel>& model);
    // "科目:" + content: the title grey 400 with 16 pt of kerning after its colon, the content grey 600.
    static Ref<NSAttributedString> getAttributeStringWithTitle(const std::string& title, const std::string& content);
    static std::string priceText(const FindTeacherOrderListModel& model);

    void startPlayAudio();
    void stopPlayAudio();
    bool isPlayingAudio() const;

    Ref<UILabel> timeLabel, subjectLabel, sexLabel, priceLabel, wayLabel, addressLabel, descrTitleLabel;
    Ref<UILabel> descrLabel();
    Ref<AudioPlayButton> descrVoiceBtn();
    Ref<UIButton> footerButton;
    Ref<UIView> footerContent;
    Ref<UILabel> footerLabel;  // nil when the state has no text
    Ref<UIActivityIndicatorView> spinner;
    const Ref<VoiceNotePlayback>& playback() const { return playback_; }

    void layoutSubviews() override;

private:
    void layoutFooter();
    void voiceBtnPressed();
    void footerPressed();
    Ref<UIView> hairline(CGFloat y);

    Ref<FindTeacherOrderListModel> model_;
    Ref<UILabel> descrLabel_;
    Ref<AudioPlayButton> descrVoiceBtn_;
    Ref<UIView> footerBackground_;
    std::vector<Ref<UIView>> lines_;
    Ref<VoiceNotePlayback> playback_;
};
