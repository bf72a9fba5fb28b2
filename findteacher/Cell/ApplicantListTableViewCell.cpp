#include "findteacher/Cell/ApplicantListTableViewCell.h"

#include <algorithm>

#include "app/Base/NSString+utils.h"
#include "findteacher/Model/FindTeacherBaseInfoModel.h"
#include "findteacher/Voice/AudioPlayButton.h"
#include "findteacher/Voice/VoiceNotePlayback.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/categories/UIResponder+Router.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {

constexpr CGFloat kHeaderHeight = 78;

bool present(const std::optional<std::string>& t) { return t && !t->empty(); }

Ref<UIButton> actionButton(const std::string& image, const std::string& title) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setImage(UIImage::imageNamed(image), UIControlStateNormal);
    b->setTitle(title, UIControlStateNormal);
    b->setTitleColor(vx_grey_600(), UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    b->titleEdgeInsets = {0, 5, 0, 0};
    return b;
}

}  // namespace

void ApplicantListTableViewCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundColor(vx_grey_100());
    contentView()->setBackgroundColor(vx_grey_100());
    card = make<UIView>();
    card->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(card);
    headerArea = make<UIControl>();
    card->addSubview(headerArea);
    avatarView = make<AsynImageView>(CGRect{{15, 15}, {46, 46}});
    avatarView->layer()->cornerRadius = 23;
    avatarView->layer()->masksToBounds = true;
    avatarView->userInteractionEnabled = false;
    nameLabel = make<UILabel>();
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    nameLabel->textColor = vx_grey_600();
    introLabel = make<UILabel>();
    introLabel->setFont(UIFont::systemFontOfSize(12));
    introLabel->textColor = vx_grey_400();
    introLabel->setNumberOfLines(2);
    for (const Ref<UIView>& v : {Ref<UIView>(avatarView), Ref<UIView>(nameLabel), Ref<UIView>(introLabel)})
        headerArea->addSubview(v);
    courseButton = UIButton::buttonWithType(UIButtonTypeCustom);
    courseButton->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    courseButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    card->addSubview(courseButton);
    chatButton = actionButton("ic_findteacher_chat_n.png", "在线沟通");
    callButton = actionButton("ic_findteacher_call_n.png", "免费通话");
    card->addSubview(chatButton);
    card->addSubview(callButton);
    messageTitle = make<UILabel>();
    messageTitle->setText("老师留言:");
    messageTitle->setFont(UIFont::systemFontOfSize(13));
    messageTitle->textColor = vx_grey_500();
    messageLabel = make<UILabel>();
    messageLabel->setFont(UIFont::systemFontOfSize(13));
    messageLabel->textColor = vx_grey_500();
    messageLabel->setNumberOfLines(0);
    card->addSubview(messageTitle);
    card->addSubview(messageLabel);
    voiceButton = make<AudioPlayButton>(CGRect{{0, 0}, {100, 40}});
    voiceButton->setBackgroundColor(UIColor::whiteColor());
    voiceButton->setImageArray({"ic_findteacher_voice1_n", "ic_findteacher_voice2_n", "ic_findteacher_voice_n"});
    spinner = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    spinner->setFrame({{110, 15}, {10, 10}});
    voiceButton->addSubview(spinner);
    card->addSubview(voiceButton);

    Ref<ApplicantListTableViewCell> me = self<ApplicantListTableViewCell>();
    Weak<ApplicantListTableViewCell> weak = me;
    auto on = [weak](const Ref<UIControl>& control, const char* event) {
        control->addBlock(
            [weak, event](NSObject*) {
                if (auto cell = weak.lock()) cell->send(event);
            },
            UIControlEventTouchUpInside);
    };
    on(headerArea, kApplicantListTableViewCellTeacherHomePressed);
    on(courseButton, kApplicantListTableViewCellCoursePressed);
    on(chatButton, kApplicantListTableViewCellImPressed);
    on(callButton, kApplicantListTableViewCellThreeSidePressed);
    voiceButton->addTarget(me, &ApplicantListTableViewCell::audioAction, UIControlEventTouchUpInside);

    playback_ = make<VoiceNotePlayback>();
    playback_->button = voiceButton;
    playback_->spinner = spinner;
}

void ApplicantListTableViewCell::setModel(const Ref<FindTeacherBaseInfoModel>& model, bool bottom) {
    if (model_ != model) stopPlayAudio();
    model_ = model;
    isBottom = bottom;
    setNeedsLayout();
}

CGFloat ApplicantListTableViewCell::getCellHeight(const Ref<FindTeacherBaseInfoModel>& m, bool bottom) {
    if (m && present(m->message_audio)) return bottom ? 164 : 174;
    CGFloat text = NSString_utils::stringHeightWithFont(m ? m->message_txt.value_or("") : "", UIFont::systemFontOfSize(13),
                                                        {UIScreen::mainScreen()->bounds().size.width - 88, 10000});
    return text + 162 - (bottom ? 10 : 0);
}

void ApplicantListTableViewCell::send(const std::string& event) {
    if (!model_) return;
    VXRouterUserInfo info;
    if (event == kApplicantListTableViewCellImPressed) {
        info.dictionary["number"] = model_->number.value_or("");
    } else if (event == kApplicantListTableViewCellThreeSidePressed) {
        // A value the teacher lacks is left out rather than sent empty.
        if (model_->number) info.dictionary["number"] = *model_->number;
        if (model_->name) info.dictionary["name"] = *model_->name;
        if (model_->avatar_url) info.dictionary["avatar"] = *model_->avatar_url;
    } else {
        info.object = model_;
    }
    UIResponder_Router::routerEventWithName(self<ApplicantListTableViewCell>(), event, info);
}

void ApplicantListTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGFloat W = bounds().size.width, H = bounds().size.height;
    contentView()->setFrame(bounds());
    card->setFrame({{0, 0}, {W, isBottom ? H : H - 10}});
    headerArea->setFrame({{0, 0}, {W, kHeaderHeight}});
    const FindTeacherBaseInfoModel empty;
    const FindTeacherBaseInfoModel& m = model_ ? *model_ : empty;
    avatarView->setAliyunImageWithURL(NSURL::URLWithString(m.avatar_url.value_or("")), nullptr, CGSize{60, 60});
    std::string name = m.name.value_or("");
    nameLabel->setText(name);
    CGFloat nameX = CGRectGetMaxX(avatarView->frame()) + 8;
    nameLabel->setFrame({{nameX, 23}, {NSString_Drawing::sizeWithFont(name, nameLabel->font()).width, 14}});
    introLabel->setText(m.short_introduce.value_or(""));
    CGFloat introWidth = W - 25 - nameX - 101;
    CGFloat introHeight = std::clamp<CGFloat>(
        NSString_utils::stringHeightWithFont(introLabel->text(), introLabel->font(), {introWidth, 30}), 12, 30);
    introLabel->setFrame({{nameX, CGRectGetMaxY(nameLabel->frame()) + 7}, {introWidth, introHeight}});
    bool trial = jsonAsBool(Json(m.trial.value_or(""))).value_or(false) || m.trial == std::optional<std::string>("1");
    courseButton->setTitle(std::string(trial ? "预约试听" : "购买课程"), UIControlStateNormal);
    courseButton->setBackgroundImage(UIImage_utils::imageWithColor(trial ? vx_green() : vx_orange(), 1.0), UIControlStateNormal);
    courseButton->setFrame({{W - 10 - 81, (kHeaderHeight - 28) / 2}, {81, 28}});
    CGFloat half = (W - nameX) / 2;
    chatButton->setFrame({{nameX, kHeaderHeight}, {half, 44}});
    chatButton->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    callButton->setFrame({{nameX + half, kHeaderHeight}, {half, 44}});
    CGFloat middle = kHeaderHeight + 44;
    messageTitle->setFrame({{nameX, middle + 15}, {60, 13}});
    if (present(m.message_audio)) {
        voiceButton->setHidden(false);
        messageLabel->setHidden(true);
        voiceButton->setFrame({{CGRectGetMaxX(messageTitle->frame()), middle}, {100, 40}});
        voiceButton->setImage(UIImage::imageNamed("ic_findteacher_voice_n.png"), m.audio_length.value_or("0"), 0);
    } else {
        voiceButton->setHidden(true);
        messageLabel->setHidden(false);
        messageLabel->setText(m.message_txt.value_or(""));
        CGFloat x = CGRectGetMaxX(messageTitle->frame());
        CGFloat w = W - x - 18;
        messageLabel->setFrame(
            {{x, messageTitle->frame().origin.y - 2},
             {w, NSString_utils::stringHeightWithFont(messageLabel->text(), messageLabel->font(), {w, 10000})}});
    }
}

bool ApplicantListTableViewCell::isPlayingAudio() const { return playback_->isPlaying(); }

void ApplicantListTableViewCell::audioAction() {
    if (playback_->isPlaying()) {
        playback_->stopPlayAudio();
        voiceButton->stopAnimating();
        return;
    }
    if (auto d = delegate.lock()) d->startPlayAudioWith(self<ApplicantListTableViewCell>(), playback_->player);
}

void ApplicantListTableViewCell::startPlayAudio() {
    if (model_ && present(model_->message_audio)) playback_->startPlayAudio(*model_->message_audio);
}

void ApplicantListTableViewCell::stopPlayAudio() { playback_->stopPlayAudio(); }
