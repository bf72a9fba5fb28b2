/*
 * Draws one tutoring request as a table row of variable height, with a voice note that plays in
 * place and a footer that depends on the request's status. setModel stores the request and asks
 * for layout; layoutSubviews then fills and places the views from top to bottom, and layoutFooter
 * rebuilds the footer. The height is worked out separately by the static getCellHeight, so its
 * numbers have to follow those in layoutSubviews. A tap on the voice button goes to the delegate,
 * which calls startPlayAudio back, while a footer tap goes up the responder chain with the request
 * attached.
 */
#include "findteacher/Cell/MyFindListTableViewCell.h"

#include "app/Base/NSString+utils.h"
#include "findteacher/Model/FindTeacherOrderListModel.h"
#include "findteacher/View/FindTeacherText.h"
#include "findteacher/Voice/AudioPlayButton.h"
#include "findteacher/Voice/VoiceNotePlayback.h"
#include "foundation/kit/categories/UIView+Basic.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/categories/UIResponder+Router.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {

constexpr CGFloat kRowHeight = 15;
constexpr CGFloat kRowGap = 12;
constexpr CGFloat kTimeHeight = 28;

// Missing and empty strings count the same, so a blank address or note takes no room in the row.
bool myFindPresent(const std::optional<std::string>& text) { return text && !text->empty(); }

// One device pixel in points: 0.5 on a 2x screen, a third of a point on a 3x one.
CGFloat pixel() { return 1 / UIScreen::mainScreen()->scale(); }

struct FooterState {
    const char* format;  // "%@" stands for teacher_count
    bool centred;
    bool orange;
    bool avatars;
};

// The footer per request state; states outside the table show only the arrow.
const FooterState* footerState(long status) {
    // The index is the status number, so the order of the entries matters. Status 1 with a
    // teacher_count of "3" reads 共有3名老师响应, grey, right-aligned and with avatars.
    static const FooterState states[] = {
        {"老师正在响应，请等待...", true, true, false}, {"共有%@名老师响应", false, false, true},
        {"已选择%@名老师", false, false, true},         {"抱歉,还没有找到好老师", true, false, false},
        {"等待课程顾问联系您", true, true, false},
    };
    // The 5 is the number of entries above and has to change with them. A status of -1 or 5 gives
    // null, which layoutFooter takes as no text.
    return status >= 0 && status < 5 ? &states[status] : nullptr;
}

// Replaces the first %@; a format without one comes back unchanged, as the fixed sentences of the
// table do.
std::string myFindFill(const char* format, const std::string& value) {
    std::string text = format;
    auto at = text.find("%@");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

Ref<UILabel> rowLabel() {
    auto label = make<UILabel>();
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

}  // namespace

// Builds the views that a row needs whatever it shows. The note's label and button are left to
// their getters, since a row shows at most one of the two.
void MyFindListTableViewCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    timeLabel = rowLabel();
    timeLabel->setFont(UIFont::systemFontOfSize(12));
    timeLabel->textColor = vx_grey_400();
    // Goes through pointers so that the assignment reaches the members themselves. The loop
    // further down can copy the references because the labels exist by then.
    for (auto* label : {&subjectLabel, &sexLabel, &priceLabel, &wayLabel, &addressLabel}) *label = rowLabel();
    descrTitleLabel = rowLabel();
    descrTitleLabel->setFont(UIFont::systemFontOfSize(14));
    descrTitleLabel->textColor = vx_grey_400();
    descrTitleLabel->setText("描述:");
    for (const auto& label : {timeLabel, subjectLabel, sexLabel, priceLabel, wayLabel, addressLabel, descrTitleLabel})
        contentView()->addSubview(label);

    // Added before the button so that it lies beneath it. The button is 10 pt shorter, and the
    // strip left uncovered is the grey gap before the next row.
    footerBackground_ = make<UIView>();
    footerBackground_->setBackgroundColor(vx_grey_100());
    contentView()->addSubview(footerBackground_);
    footerButton = UIButton::buttonWithType(UIButtonTypeCustom);
    footerButton->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
    footerButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    footerButton->addTarget(self<MyFindListTableViewCell>(), &MyFindListTableViewCell::footerPressed,
                            UIControlEventTouchUpInside);
    contentView()->addSubview(footerButton);
    footerContent = make<UIView>();
    // Lets touches pass through the arrow, avatars and text to footerButton; otherwise this view
    // would take them and the button would not react.
    footerContent->userInteractionEnabled = false;
    footerButton->addSubview(footerContent);

    // Has to exist before the first setModel or tap: stopPlayAudio and isPlayingAudio use it
    // without a null check, and descrVoiceBtn hands it the button and spinner.
    playback_ = make<VoiceNotePlayback>();
}

// Made on first use and then kept for later requests in the same cell. Code that just wants to
// hide the label tests descrLabel_, because calling this would create it.
Ref<UILabel> MyFindListTableViewCell::descrLabel() {
    if (!descrLabel_) {
        descrLabel_ = rowLabel();
        descrLabel_->setNumberOfLines(0);
        descrLabel_->setFont(UIFont::systemFontOfSize(14));
        descrLabel_->textColor = vx_grey_600();
        contentView()->addSubview(descrLabel_);
    }
    return descrLabel_;
}

// Made on first use, like descrLabel. This is also where playback_ gets the button and spinner it
// works with, so it has to run before a note starts. The 23 pt height is provisional:
// layoutSubviews makes it 28.
Ref<AudioPlayButton> MyFindListTableViewCell::descrVoiceBtn() {
    if (!descrVoiceBtn_) {
        descrVoiceBtn_ = make<AudioPlayButton>(CGRect{{0, 0}, {64, 23}});
        descrVoiceBtn_->setLeftDistance(5);
        descrVoiceBtn_->setDistanceBetweenTextAndImage(7);
        descrVoiceBtn_->setBackgroundColor(UIColor::whiteColor());
        descrVoiceBtn_->layer()->cornerRadius = 2;
        descrVoiceBtn_->layer()->borderWidth = 0.5;
        descrVoiceBtn_->layer()->borderColor = vx_grey_300();
        descrVoiceBtn_->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
        descrVoiceBtn_->setImageArray({"ic_findteacher_voice1_n", "ic_findteacher_voice2_n", "ic_findteacher_voice_n"});
        descrVoiceBtn_->addTarget(self<MyFindListTableViewCell>(), &MyFindListTableViewCell::voiceBtnPressed,
                                  UIControlEventTouchUpInside);
        spinner = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
        // Starts at x = 74, beyond the button's 64 pt width, so the spinner shows to the right of
        // it. Clipping the button to its bounds would hide the spinner.
        spinner->setFrame({{descrVoiceBtn_->bounds().size.width + 10, 10}, {10, 10}});
        spinner->hidesWhenStopped = true;
        descrVoiceBtn_->addSubview(spinner);
        playback_->button = descrVoiceBtn_;
        playback_->spinner = spinner;
        contentView()->addSubview(descrVoiceBtn_);
    }
    return descrVoiceBtn_;
}

void MyFindListTableViewCell::setModel(const Ref<FindTeacherOrderListModel>& model) {
    // A recycled cell must not go on playing the previous request's note. Setting the model it
    // already has leaves the note running.
    if (model_ != model) stopPlayAudio();
    model_ = model;
    setNeedsLayout();
}

// An upper bound, when present, gives a range whatever the lower one is. Without it, a lower bound
// under 1 or not readable as a number means no limit, and "100" gives ￥100及以上.
std::string MyFindListTableViewCell::priceText(const FindTeacherOrderListModel& m) {
    std::string low = m.pay_low_bound.value_or("");
    if (m.pay_up_bound) return "￥" + low + " - ￥" + *m.pay_up_bound;
    if (jsonAsLong(Json(low)).value_or(0) < 1) return "不限";
    return "￥" + low + "及以上";
}

Ref<NSAttributedString> MyFindListTableViewCell::getAttributeStringWithTitle(const std::string& title,
                                                                             const std::string& content) {
    auto font = UIFont::systemFontOfSize(14);
    auto text = make<NSMutableAttributedString>(title, textAttributes(font, vx_grey_400()));
    // Kerning on the last character puts the space between title and content. The length is
    // checked first because length - 1 has no meaning for an empty title.
    if (auto length = text->length(); length > 0) {
        TextAttributes kern;
        kern.kern = 16;
        text->addAttributes(kern, NSRange{length - 1, 1});
    }
    text->appendAttributedString(make<NSAttributedString>(content, textAttributes(font, vx_grey_600())));
    return text;
}

// Follows the arithmetic of layoutSubviews: 28 for the time, 15 of space and four rows of 27 make
// 151, and an address raises that to 177. With an address and a voice note the row is 177 + 41 +
// 77 = 295 pt high.
CGFloat MyFindListTableViewCell::getCellHeight(const Ref<FindTeacherOrderListModel>& m) {
    if (!m) return kFooterHeight;
    CGFloat height = myFindPresent(m->location) ? 177 : 151;
    // Text wins over audio when both are present, as it does in layoutSubviews. The wrapping width
    // is taken from the screen here and from the cell there, so the two heights agree while the
    // cell is as wide as the screen.
    if (myFindPresent(m->message_txt))
        height += NSString_utils::stringHeightWithFont(*m->message_txt, UIFont::systemFontOfSize(14),
                                                       {UIScreen::mainScreen()->bounds().size.width - 98, 10000}) +
                  11;
    else if (myFindPresent(m->message_audio)) height += 41;
    return height + kFooterHeight;
}

// Each line is recorded in lines_ so that the next layout pass can remove it.
Ref<UIView> MyFindListTableViewCell::hairline(CGFloat y) {
    auto line = make<UIView>(CGRect{{10, y}, {bounds().size.width - 10, pixel()}});
    line->setBackgroundColor(vx_grey_300());
    contentView()->addSubview(line);
    lines_.push_back(line);
    return line;
}

void MyFindListTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    // Layout can run many times for one cell; without this, lines from earlier passes would pile
    // up, some at the positions of another row height.
    for (auto& line : lines_) line->removeFromSuperview();
    lines_.clear();
    CGFloat W = bounds().size.width, H = bounds().size.height;
    contentView()->setFrame(bounds());
    // Stands in for a missing model so that the code below can read fields without null checks.
    const FindTeacherOrderListModel empty;
    const FindTeacherOrderListModel& m = model_ ? *model_ : empty;

    timeLabel->setFrame({{10, 0}, {W, kTimeHeight}});
    timeLabel->setText(m.create_time_str.value_or(""));
    hairline(kTimeHeight);

    CGFloat y = kTimeHeight + kRowHeight;
    struct Row {
        Ref<UILabel> label;
        const char* title;
        std::string content;
    };
    for (const Row& row : {Row{subjectLabel, "科目:", m.subject_name.value_or("")}, Row{sexLabel, "性别:", m.sex.value_or("")},
                           Row{priceLabel, "课酬:", priceText(m)}, Row{wayLabel, "方式:", m.lesson_type.value_or("")}}) {
        row.label->setFrame({{10, y}, {W - 10, kRowHeight}});
        row.label->setAttributedText(getAttributeStringWithTitle(row.title, row.content));
        y += kRowHeight + kRowGap;
    }
    // Takes back the gap added after the last row: y is 151 after the loop, and the 方式 row ends at
    // 139.
    CGFloat wayBottom = y - kRowGap;
    if (myFindPresent(m.location)) {
        addressLabel->setFrame({{10, wayBottom + kRowGap}, {W - 10, kRowHeight}});
        addressLabel->setAttributedText(getAttributeStringWithTitle("地址:", *m.location));
    } else {
        // With no address the label shrinks to zero height at the end of the row above, so
        // addressBottom is 139 instead of 166 and the note moves up.
        addressLabel->setFrame({{10, wayBottom}, {W - 10, 0}});
        addressLabel->setText("");
    }
    CGFloat addressBottom = CGRectGetMaxY(addressLabel->frame());

    CGFloat titleWidth = NSString_Drawing::sizeWithFont("描述:", descrTitleLabel->font()).width;
    if (myFindPresent(m.message_txt)) {
        descrTitleLabel->setHidden(false);
        descrTitleLabel->setFrame({{10, addressBottom + kRowGap}, {titleWidth, kRowHeight}});
        auto label = descrLabel();
        label->setHidden(false);
        label->setText(*m.message_txt);
        CGFloat textHeight = NSString_utils::stringHeightWithFont(*m.message_txt, label->font(), {W - 98, 10000});
        // Raised 2 pt against the title beside it. The 98 pt taken off the width must stay the
        // same as in getCellHeight, or long notes would wrap differently from the height reserved.
        label->setFrame({{CGRectGetMaxX(descrTitleLabel->frame()) + 16, addressBottom + kRowGap - 2}, {W - 98, textHeight}});
        if (descrVoiceBtn_) descrVoiceBtn_->setHidden(true);
    } else if (myFindPresent(m.message_audio)) {
        descrTitleLabel->setHidden(false);
        // The extra 7 pt roughly centre the 15 pt title on the 28 pt button.
        descrTitleLabel->setFrame({{10, addressBottom + kRowGap + 7}, {titleWidth, kRowHeight}});
        auto button = descrVoiceBtn();
        button->setHidden(false);
        button->setFrame({{CGRectGetMaxX(descrTitleLabel->frame()) + 16, addressBottom + kRowGap}, {64, 28}});
        button->setImage(UIImage::imageNamed("ic_findteacher_voice_n.png"), m.audio_length.value_or("0"), 0);
        if (descrLabel_) descrLabel_->setHidden(true);
    } else {
        descrTitleLabel->setHidden(true);
        if (descrLabel_) descrLabel_->setHidden(true);
        if (descrVoiceBtn_) descrVoiceBtn_->setHidden(true);
    }

    // The footer is placed from the bottom edge, so any difference between getCellHeight and the
    // content above shows as space or overlap just over this line.
    hairline(H - kFooterHeight);
    footerBackground_->setFrame({{0, H - kFooterHeight}, {W, kFooterHeight}});
    footerButton->setFrame({{0, H - kFooterHeight}, {W, kFooterHeight - 10}});
    layoutFooter();
}

void MyFindListTableViewCell::layoutFooter() {
    // The footer is rebuilt on every layout pass, since its avatars and text depend on the
    // request. footerLabel is cleared too, so that it does not point to a label already taken out.
    UIView_Basic::vxck_removeAllSubviews(footerContent);
    footerLabel = nullptr;
    CGSize b = footerButton->bounds().size;
    footerContent->setFrame({{0, 0}, b});
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png"));
    CGSize a = arrow->image() ? arrow->image()->size() : CGSize{0, 0};
    arrow->setFrame({{b.width - 10 - a.width, (b.height - a.height) / 2}, a});
    footerContent->addSubview(arrow);
    // From here on the arrow stays alone if there is no model, or if the status is not a number or
    // has no entry in the table.
    if (!model_) return;
    auto status = jsonAsLong(Json(model_->status.value_or("")));
    const FooterState* state = status ? footerState(*status) : nullptr;
    if (!state) return;
    if (state->avatars) {
        long i = 0;
        for (const auto& teacher : model_->teacher_list) {
            // Avatars start every 47 pt, at 10, 57, 104 and so on, which leaves 9 pt between the
            // 38 pt circles.
            auto avatar = make<AsynImageView>(CGRect{{10 + 47 * CGFloat(i), (b.height - 38) / 2}, {38, 38}});
            avatar->layer()->cornerRadius = 19;
            avatar->layer()->masksToBounds = true;
            avatar->setAliyunImageWithURL(NSURL::URLWithString(teacher->avatar_url.value_or("")), nullptr, CGSize{60, 60});
            footerContent->addSubview(avatar);
            ++i;
        }
    }
    footerLabel = make<UILabel>();
    footerLabel->setBackgroundColor(UIColor::clearColor());
    footerLabel->setFont(UIFont::systemFontOfSize(13));
    footerLabel->setText(myFindFill(state->format, model_->teacher_count.value_or("")));
    footerLabel->textColor = state->orange ? UIColor::orangeColor() : vx_grey_500();
    if (state->centred) {
        footerLabel->textAlignment = NSTextAlignmentCenter;
        footerLabel->setFrame({{0, 0}, b});
    } else {
        footerLabel->textAlignment = NSTextAlignmentRight;
        CGFloat w = NSString_Drawing::sizeWithFont(footerLabel->text(), footerLabel->font()).width;
        // Ends 25 pt before the right edge, to stay clear of the arrow, which keeps a 10 pt
        // margin.
        footerLabel->setFrame({{b.width - 25 - w, 0}, {w, b.height}});
    }
    footerContent->addSubview(footerLabel);
}

// Sends the request itself along, so the receiver does not have to find out which row was tapped.
void MyFindListTableViewCell::footerPressed() {
    VXRouterUserInfo info;
    info.object = model_;
    UIResponder_Router::routerEventWithName(self<MyFindListTableViewCell>(), kMyFindListTableViewCellFooterPressed, info);
}

bool MyFindListTableViewCell::isPlayingAudio() const { return playback_->isPlaying(); }

// A second tap stops the note. Otherwise the cell does not start playing by itself but asks the
// delegate, which can silence other rows first and then call startPlayAudio; with no delegate
// nothing happens.
void MyFindListTableViewCell::voiceBtnPressed() {
    if (playback_->isPlaying()) {
        playback_->stopPlayAudio();
        if (descrVoiceBtn_) descrVoiceBtn_->stopAnimating();
        return;
    }
    auto d = delegate.lock();
    if (d && model_)
        d->startPlayAudioWith(self<MyFindListTableViewCell>(), playback_->player, model_->message_audio.value_or(""));
}

void MyFindListTableViewCell::startPlayAudio() {
    if (model_ && myFindPresent(model_->message_audio)) {
        // Called for its side effect: it makes sure playback_ has its button and spinner before
        // the note starts.
        descrVoiceBtn();
        playback_->startPlayAudio(*model_->message_audio);
    }
}

void MyFindListTableViewCell::stopPlayAudio() { playback_->stopPlayAudio(); }
