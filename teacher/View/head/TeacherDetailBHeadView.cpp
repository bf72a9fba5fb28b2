/*
 * Builds and drives a teacher page header: a background picture, an avatar block, a four-cell
 * count bar and a 40-point tab strip. setData stores the model, and loadData copies it into the
 * labels and images; the first model also creates the tabs and plays the entrance animation out of
 * the hidden state left by animayionInit. Frames are worked out in layoutSubviews, so code that
 * changes a text, the badge width or the background inset asks for a new layout. Scrolling moves
 * the tab bar between the strip and the parent view and stretches the background. The introduction
 * clip passes from fetcher to player, with a timer and the proximity sensor active while it plays.
 * Taps and tab changes go to a weakly held delegate.
 */
#include "teacher/View/head/TeacherDetailBHeadView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "foundation/common/VXTimer.h"
#include "media/Voice/AudioBtn.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVAudioSession.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/views/UIVisualEffectView.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/View/head/TeacherAudioIntroFetcher.h"
#include "ui/widgets/VXScreenFactor.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// Missing text and text that does not convert both give 0, so the count tests in loadData and
// runEntranceAnimation treat them as "none".
long integerValue(const std::optional<std::string>& text) { return text ? jsonAsLong(Json(*text)).value_or(0) : 0; }

Ref<UILabel> shadowedLabel(double fontSize, bool bold) {
    auto label = make<UILabel>();
    label->textColor = vx_grey_200();
    label->setFont(bold ? UIFont::boldSystemFontOfSize(fontSize) : UIFont::systemFontOfSize(fontSize));
    label->shadowColor = UIColor::colorWithWhite(0, 0.4);
    label->shadowOffset = {0, 1};
    label->textAlignment = NSTextAlignmentCenter;
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

// An exact comparison with 1.0: a factor below 1 would count as wide just as one above it does.
bool isWideScreen() { return VXScreenFactor::widthFactor() != 1.0; }

// The system version read as a number, as the blur of the count bar asks for one of 8 or later.
bool systemVersionAtLeast(double major) {
    // atof stops at the second dot, so "8.1.3" reads as 8.1 and passes a test for 8. Text without
    // a leading number reads as 0 and takes the older branch.
    const std::string version = UIDevice::currentDevice()->systemVersion();
    return std::atof(version.c_str()) >= major;
}

// An image-service picture at its pixel size.
std::string sizedURL(const std::optional<std::string>& url, const char* crop, double width, double height) {
    // An empty result means there is no picture; loadData turns it into a null URL. Otherwise the
    // size goes into the suffix with fractions cut off: 80 points at scale 2 with crop "1e"
    // appends "@1e_160w_160h_1c_0i_1o_90Q_1x.png".
    if (!url || url->empty()) return "";
    return *url + "@" + crop + "_" + std::to_string(static_cast<long>(width)) + "w_" + std::to_string(static_cast<long>(height)) +
           "h_1c_0i_1o_90Q_1x.png";
}

}  // namespace

DetailsBtn::DetailsBtn(CGRect frame) : UIControl(frame) {}

// The labels are created here and the other methods use them without a null check, so this has to
// run before a text is set or a layout happens.
void DetailsBtn::didInit() {
    UIControl::didInit();
    topLabel = make<UILabel>();
    bottomLabel = make<UILabel>();
    for (const auto& [label, size] : {std::pair{topLabel, 15.0}, std::pair{bottomLabel, 13.0}}) {
        label->setBackgroundColor(UIColor::clearColor());
        label->textAlignment = NSTextAlignmentCenter;
        label->textColor = vx_grey_200();
        label->setAlpha(0.6);
        label->setFont(UIFont::systemFontOfSize(size));
        addSubview(label);
    }
}

// A missing value is written as empty text, which also wipes what an earlier call had put there.
void DetailsBtn::setTopContent(const std::optional<std::string>& top, const std::optional<std::string>& bottom) {
    topLabel->setText(top.value_or(""));
    bottomLabel->setText(bottom.value_or(""));
}

// Leaves the caption alone. loadData relies on this for the course, student and fans cells, whose
// captions are set once in setUpView.
void DetailsBtn::setTopContent(const std::optional<std::string>& top) { topLabel->setText(top.value_or("")); }

void DetailsBtn::layoutSubviews() {
    UIControl::layoutSubviews();
    CGRect b = bounds();
    topLabel->setFrame({0, 0, b.size.width, b.size.height / 2});
    bottomLabel->setFrame({0, b.size.height / 2, b.size.width, b.size.height / 2});
}

TeacherDetailBHeadView::TeacherDetailBHeadView(CGRect frame) : UIView(frame) {}

// setUpView must come first, because animayionInit changes the alpha and transform of the views it
// creates.
void TeacherDetailBHeadView::didInit() {
    UIView::didInit();
    setUpView();
    animayionInit();
}

// The base is 310. A wide screen adds 40 points scaled from a 320-point width: at 375 that is
// 46.875, so 356.875 is floored to 356.
double TeacherDetailBHeadView::headHeight() {
    auto screen = UIScreen::mainScreen();
    float height = 310;
    if (isWideScreen()) height += static_cast<float>(screen->bounds().size.width / 320 * 40);
    return std::floor(height);
}

// The home tab is present even for null data, while the other two depend on the content. A teacher
// with media but no courses gets the album at index 1 instead of 2, so an index alone does not
// tell which page is meant.
std::vector<std::string> TeacherDetailBHeadView::segmentTitles(const Ref<TeacherDetailHomeModel>& data) {
    std::vector<std::string> titles{"主页"};
    if (data && (data->canOrderCourseCount() != 0 || data->totalCourseCount() != 0)) titles.push_back("课程");
    if (data && data->hasMedia()) titles.push_back("相册");
    return titles;
}

void TeacherDetailBHeadView::setUpView() {
    // Clipping stays off because a pull-down gives the background a negative y; with clipping, the
    // part above the header's top edge would be cut away.
    setClipsToBounds(false);
    bgImageView = make<AsynImageView>();
    bgImageView->setBackgroundColor(vx_grey_500());
    bgImageView->setClipsToBounds(true);
    contentContainView = make<UIView>();
    // Clipping here hides the count bar before its entrance: animayionInit shifts it down by its
    // own height of 49, just past the lower edge of this container.
    contentContainView->setClipsToBounds(true);
    segmentContainView = make<UIView>();
    segmentContainView->setBackgroundColor(UIColor::whiteColor());
    addSubview(bgImageView);
    addSubview(contentContainView);
    addSubview(segmentContainView);

    infoContentView = make<UIView>();
    detailsContentView = make<UIView>();
    // UIVisualEffectView exists from system version 8 on; older systems get a plain translucent
    // black instead.
    if (systemVersionAtLeast(8)) {
        auto blur = make<UIVisualEffectView>(UIBlurEffect::effectWithStyle(UIBlurEffectStyleDark));
        blur->setAlpha(0.9);
        // layoutSubviews sets no frame for the blur, so this mask is what makes it follow the size
        // of the count bar.
        blur->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        detailsContentView->addSubview(blur);
    } else {
        detailsContentView->setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    }
    contentContainView->addSubview(infoContentView);
    contentContainView->addSubview(detailsContentView);

    avtorImageView = make<AsynImageView>();
    avtorImageView->layer()->borderWidth = 2;
    avtorImageView->layer()->borderColor = UIColor::whiteColor();
    // Half of the 76-point side set in layoutSubviews, which makes the avatar a circle. Change the
    // two together.
    avtorImageView->layer()->cornerRadius = 38;
    avtorImageView->setClipsToBounds(true);
    avtorImageView->setBackgroundColor(vx_grey_400());
    avtorImageView->setImage(UIImage::imageNamed("ic_my_defaultavatar_n"));
    videoBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    videoBtn->setBackgroundImage(UIImage::imageNamed("ic_detail_video_normal_n"), UIControlStateNormal);
    videoBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    videoBtn->titleLabel()->setFont(UIFont::systemFontOfSize(9));
    audioBtn = make<AudioBtn>();
    audioBtn->accessibilityIdentifier = "teacher-audio";
    audioBtn->addTarget(self<TeacherDetailBHeadView>(), &TeacherDetailBHeadView::audioBtnAction, UIControlEventTouchUpInside);
    audioBtn->setBackgroundImage(UIImage::imageNamed("ic_detail_voice_normal_n"), UIControlStateNormal);
    audioBtn->setBackgroundImage(UIImage::imageNamed("ic_detail_voice_pressed_n"), UIControlStateSelected);
    nameLabel = shadowedLabel(17, true);
    detailLabel = shadowedLabel(14, false);
    orgLabel = shadowedLabel(12, false);
    // The one label without the shared shadow; it lies on its own dark plate, orgLabelBgView.
    orgLabel->shadowColor = nullptr;
    orgLabelBgView = make<UIControl>();
    orgLabelBgView->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    orgLabelBgView->layer()->borderWidth = 0.5;
    orgLabelBgView->layer()->borderColor = UIColor::colorWithWhite(1, 0.5);
    orgLabelBgView->addSubview(orgLabel);
    maskView = make<UIImageView>(UIImage::imageNamed("pic_mask_"));
    maskView->contentMode = UIViewContentModeCenter;
    maskView->setAlpha(0.6);
    sexImageView = make<AsynImageView>();
    sexImageView->userInteractionEnabled = false;
    nameView = make<UIView>();
    nameView->addSubview(nameLabel);
    nameView->addSubview(sexImageView);
    // The order is also the stacking order: maskView goes in first so that it lies behind
    // detailLabel, with which it shares its centre.
    for (const Ref<UIView>& v :
         std::vector<Ref<UIView>>{maskView, avtorImageView, videoBtn, audioBtn, nameView, detailLabel, orgLabelBgView})
        infoContentView->addSubview(v);

    courseBtn = make<DetailsBtn>(CGRect{});
    studentBtn = make<DetailsBtn>(CGRect{});
    courseTimesBtn = make<DetailsBtn>(CGRect{});
    goodCommentBtn = make<DetailsBtn>(CGRect{});
    // These values show until the first model arrives. The first three captions stay; the fourth
    // is replaced by loadData. Note that courseTimesBtn holds the fans count, taken from
    // fans_count.
    courseBtn->setTopContent("0", "课程");
    studentBtn->setTopContent("0", "学生");
    courseTimesBtn->setTopContent("0", "粉丝");
    goodCommentBtn->setTopContent("0", "好评");
    for (const auto& cell : {courseBtn, studentBtn, courseTimesBtn, goodCommentBtn}) {
        detailsContentView->addSubview(cell);
        cell->addTarget(self<TeacherDetailBHeadView>(), &TeacherDetailBHeadView::tapped, UIControlEventTouchUpInside);
    }
    for (const Ref<UIControl>& c : std::vector<Ref<UIControl>>{videoBtn, avtorImageView, orgLabelBgView})
        c->addTarget(self<TeacherDetailBHeadView>(), &TeacherDetailBHeadView::tapped, UIControlEventTouchUpInside);

    // The tab bar keeps the width the header has at this moment, since layoutSubviews resizes its
    // container but not the control itself. Create the header at its final width.
    double width = frame().size.width;
    // Starts without tabs; loadSegmentBtn supplies them once the first model is known.
    segmentControl = make<LineSegmentControl>(CGRect{0, 0, width, 40}, std::vector<std::string>{});
    segmentControl->setBackgroundColor(UIColor::colorWithWhite(1, 0.95));
    segmentControl->setSpaceOffset(0);
    segmentControl->setTitleNormalColor(vx_grey_500());
    segmentControl->setTitleSelectColor(vx_grey_600());
    segmentControl->setLineColor(vx_orange());
    segmentControl->setLineHeight(2);
    segmentControl->setLineWidth(50);
    // A fifth of the width, rounded up: 64 at 320 points, 75 at 375.
    segmentControl->setEdgeOffset(std::ceil(width / 5));
    segmentControl->setFont(UIFont::systemFontOfSize(15));
    segmentControl->addTarget(self<TeacherDetailBHeadView>(), &TeacherDetailBHeadView::segmentControlValueChanged,
                              UIControlEventValueChanged);
    segmentContainView->addSubview(segmentControl);
    setNeedsLayout();
}

void TeacherDetailBHeadView::layoutSubviews() {
    UIView::layoutSubviews();
    double w = bounds().size.width, h = bounds().size.height, content = h - 40;
    // bgTopInset_ is 0 at rest and negative during a pull-down. At -50 the picture starts 50
    // points higher and is 50 taller, so its lower edge stays on the tab strip.
    bgImageView->setFrame({0, bgTopInset_, w, content - bgTopInset_});
    contentContainView->setFrame({0, 0, w, content});
    segmentContainView->setFrame({0, content, w, 40});
    detailsContentView->setFrame({0, content - 49, w, 49});
    // This array sets the left-to-right order, which differs from the order of creation: the score
    // cell is third and the fans cell last.
    const Ref<DetailsBtn> order[] = {courseBtn, studentBtn, goodCommentBtn, courseTimesBtn};
    for (int i = 0; i < 4; ++i) order[i]->setFrame({w / 4 * i, 0, w / 4, 49});
    // The distance from the bottom of the avatar block to the bottom of the content area. Of the
    // basic 64 points the count bar takes 49, leaving a gap of 15; a 375-point wide screen adds
    // about 11.7 more.
    double lift = isWideScreen() ? UIScreen::mainScreen()->bounds().size.width / 320 * 10 + 64 : 64;
    infoContentView->setFrame({0, content - lift - 145, w, 145});
    double cx = w / 2;
    avtorImageView->setFrame({cx - 38, 0, 76, 76});
    // Both round buttons stand 20 points from the avatar with their lower edge 5 points above its
    // own. At width 320 the avatar spans 122 to 198, the video button 56 to 102 and the audio
    // button 218 to 264.
    videoBtn->setFrame({cx - 38 - 20 - 46, 76 - 5 - 46, 46, 46});
    audioBtn->setFrame({cx + 38 + 20, 76 - 5 - 46, 46, 46});
    // The name row: the name (at most 140 wide) centred, the sex mark and the badge after it.
    nameView->setFrame({10, 81, w - 20, 20});
    // Rounded up so that a fractional text width does not cut off the name. At width 320 an
    // 80-point name starts at 110 within the row, the sex mark at 195 and the badge at 212.
    const double nameW = std::min(140.0, std::ceil(nameLabel->sizeThatFits({140, 20}).width));
    nameLabel->setFrame({(w - 20 - nameW) / 2, 0, nameW, 20});
    sexImageView->setFrame({CGRectGetMaxX(nameLabel->frame()) + 5, 4, 12, 12});
    // The badge is created on demand by makeOrgVIPImageView, and its width is known only after its
    // picture has loaded.
    if (orgVIPImageView) orgVIPImageView->setFrame({CGRectGetMaxX(sexImageView->frame()) + 5, 2, badgeWidth_, 16});
    double side = isWideScreen() ? 40 : 30;
    detailLabel->setFrame({side, 108, w - 2 * side, 16});
    maskView->setFrame({CGRectGetMidX(detailLabel->frame()) - 10, CGRectGetMidY(detailLabel->frame()) - 10, 20, 20});
    // The plate is fitted to the text with 5 points of room on both sides, so a new organization
    // name needs a new layout.
    CGSize org = orgLabel->sizeThatFits({w, 21});
    orgLabelBgView->setFrame({cx - (org.width + 10) / 2, 131, org.width + 10, 21});
    orgLabel->setFrame({5, 0, org.width, 21});
}

// Sets the starting state that runEntranceAnimation undoes. A view hidden or shifted here also
// needs a step there, or it stays out of sight.
void TeacherDetailBHeadView::animayionInit() {
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{nameView, detailLabel, orgLabelBgView, videoBtn, audioBtn, maskView})
        v->setAlpha(0);
    infoContentView->setTransform(CGAffineTransformMakeTranslation(0, 30));
    detailsContentView->setTransform(CGAffineTransformMakeTranslation(0, 49));
    detailsContentView->setAlpha(0);
}

void TeacherDetailBHeadView::setData(const Ref<TeacherDetailHomeModel>& data) {
    // A null model is ignored and the content already shown stays.
    if (!data) return;
    // Has to be read before data_ is assigned. The first model alone starts the entrance animation
    // and builds the tabs; later ones just refresh texts, pictures and counts.
    bool first = !data_;
    data_ = data;
    loadData(!first);
    if (first) loadSegmentBtn();
}

// Needs data_ to be set. The nested parts of the model may be missing, so each is tested before
// use and replaced by empty text, a placeholder or "0".
void TeacherDetailBHeadView::loadData(bool reload) {
    const auto& profile = data_->profile;
    nameLabel->setText(profile && profile->name ? *profile->name : "");
    detailLabel->setText(profile && profile->slogan ? *profile->slogan : "");
    orgLabel->setText(profile && profile->organization && profile->organization->name ? *profile->organization->name : "");
    auto videoCount = data_->album ? data_->album->video_count : std::nullopt;
    videoBtn->setTitle(videoCount.value_or(""), UIControlStateNormal);
    double scale = UIScreen::mainScreen()->scale();
    auto avatar = sizedURL(profile ? profile->avatar : std::nullopt, "1e", 80 * scale, 80 * scale);
    avtorImageView->setImageWithURL(avatar.empty() ? nullptr : NSURL::URLWithString(avatar),
                                    UIImage::imageNamed("ic_my_defaultavatar_n"));
    // Asks for the height of the whole screen, not of the header. The extra picture height is what
    // scrollViewDidScroll can uncover on a pull-down.
    auto background = sizedURL(profile ? profile->background : std::nullopt, "0e", scale * bounds().size.width,
                               scale * UIScreen::mainScreen()->bounds().size.height);
    bgImageView->setImageWithURL(background.empty() ? nullptr : NSURL::URLWithString(background),
                                 UIImage::imageNamed("Detail_bg"));
    // The test is for exactly 1; other values, a missing one included, select the second picture.
    const bool isMan = profile && integerValue(profile->sex) == 1;
    sexImageView->setImage(UIImage::imageNamed(isMan ? "ic_detail_man_n" : "ic_detail_woman_n"));
    // A badge made for an earlier reply stays when this one has none.
    const auto membership = profile && profile->organization ? profile->organization->member_ship : nullptr;
    if (membership) {
        makeOrgVIPImageView();
        // The picture may arrive after the header is gone, so the callback holds it weakly and
        // then does nothing.
        Weak<TeacherDetailBHeadView> weakHead = weakSelf<TeacherDetailBHeadView>();
        UIImageView_WebCache::setImageWithURL(
            orgVIPImageView, membership->icon.value_or(""), nullptr, 0,
            [weakHead](const Ref<UIImage>& image, const Ref<NSError>& error, ImageCacheType, const std::string&) {
                auto me = weakHead.lock();
                if (!me) return;
                const CGSize size = image ? image->size() : CGSize{0, 0};
                // The badge is 16 points high and its width follows the picture's proportions: 48
                // by 32 gives 24. A failed load or a picture without size gives a 16-point square
                // and avoids dividing by zero. The width takes effect in the layout requested
                // next.
                me->badgeWidth_ = !error && size.width > 0 && size.height > 0 ? 16 * size.width / size.height : 16;
                me->setNeedsLayout();
            });
    }
    videoBtn->setHidden(integerValue(videoCount) < 1);
    audioBtn->setHidden(!profile || !profile->audio);
    auto score = data_->comments ? data_->comments->total_score : std::nullopt;
    // The cast serves the test alone: 0.9 is cut to 0 and reads "暂无", while 4.5 passes and is
    // shown uncut.
    if (score && static_cast<long>(*score) >= 1) goodCommentBtn->setTopContent(NSNumberText(*score), "评分");
    else goodCommentBtn->setTopContent("暂无", "评分");
    courseBtn->setTopContent(data_->courses && data_->courses->total_course_count ? data_->courses->total_course_count : "0");
    studentBtn->setTopContent(profile && profile->student_count ? profile->student_count : "0");
    courseTimesBtn->setTopContent(data_->fans_count.value_or("0"));
    setNeedsLayout();
    // Only for the first model, as the hidden starting state is set up once, in didInit.
    if (!reload) runEntranceAnimation();
}

// Brings on what animayionInit hid. The avatar block and, if there are students, the count bar
// slide up at once; the texts and round buttons follow in overlapping springs. The blocks hold the
// header weakly, so a running animation does not keep it alive.
void TeacherDetailBHeadView::runEntranceAnimation() {
    const auto& profile = data_->profile;
    // The count bar comes in only when the first reply has students; it stays out for good otherwise.
    countBarShown_ = profile && integerValue(profile->student_count) > 0;
    auto weak = weakSelf<TeacherDetailBHeadView>();
    UIView::animateWithDuration(0.5, [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->infoContentView->setTransform(CGAffineTransformIdentity);
        me->maskView->setTransform(CGAffineTransformIdentity);
        if (me->countBarShown_) {
            me->detailsContentView->setTransform(CGAffineTransformIdentity);
            me->detailsContentView->setAlpha(1);
        }
    });
    // The texts start 20 lower and spring up one after the other.
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{nameView, maskView, detailLabel, orgLabelBgView})
        v->setTransform(CGAffineTransformMakeTranslation(0, 20));
    // These conditions match what loadData shows: an organization, at least one video, an audio
    // entry. A step whose condition is false is skipped and its view keeps alpha 0.
    const bool org = profile && profile->organization;
    const bool video = data_->album && integerValue(data_->album->video_count) >= 1;
    const bool audio = profile && profile->audio;
    // One row of the animation table, with times in seconds. The name runs from 0.3 to 0.8; the
    // audio button comes last, from 0.6 to 1.6. A lower damping makes the spring swing more.
    struct Step {
        bool run;
        double duration, delay, damping;
        std::function<void(TeacherDetailBHeadView&)> animate;
    };
    const Step steps[] = {
        {true, 0.5, 0.3, 0.6,
         [](TeacherDetailBHeadView& h) {
             h.nameView->setTransform(CGAffineTransformIdentity);
             h.nameView->setAlpha(1);
         }},
        {true, 0.5, 0.4, 0.6,
         [](TeacherDetailBHeadView& h) {
             h.maskView->setTransform(CGAffineTransformIdentity);
             // Back to the 0.6 chosen in setUpView, not to full opacity.
             h.maskView->setAlpha(0.6);
             h.detailLabel->setTransform(CGAffineTransformIdentity);
             h.detailLabel->setAlpha(1);
         }},
        {org, 0.5, 0.5, 0.6,
         [](TeacherDetailBHeadView& h) {
             h.orgLabelBgView->setTransform(CGAffineTransformIdentity);
             h.orgLabelBgView->setAlpha(1);
         }},
        {video, 1.0, 0.5, 0.5, [](TeacherDetailBHeadView& h) { h.videoBtn->setAlpha(1); }},
        {audio, 1.0, 0.6, 0.5, [](TeacherDetailBHeadView& h) { h.audioBtn->setAlpha(1); }},
    };
    for (const Step& step : steps) {
        if (!step.run) continue;
        // A copy, because steps is a local array and the block may outlive this call.
        auto animate = step.animate;
        UIView::animateWithDuration(
            step.duration, step.delay, step.damping, 2, UIViewAnimationOptions{},
            [weak, animate] {
                if (auto me = weak.lock()) animate(*me);
            },
            nullptr);
    }
}

void TeacherDetailBHeadView::makeOrgVIPImageView() {
    // loadData comes here for each model with a membership; this check keeps it to one badge and
    // one tap recognizer.
    if (orgVIPImageView) return;
    orgVIPImageView = make<UIImageView>();
    orgVIPImageView->contentMode = UIViewContentModeScaleAspectFit;
    // Image views ignore touches by default, so without this the recognizer would get no taps.
    orgVIPImageView->userInteractionEnabled = true;
    orgVIPImageView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<TeacherDetailBHeadView>(), &TeacherDetailBHeadView::orgVIPImageViewTapAction));
    nameView->addSubview(orgVIPImageView);
    setNeedsLayout();
}

void TeacherDetailBHeadView::orgVIPImageViewTapAction() {
    if (auto d = delegate.lock()) d->teacherDetailBHeadViewOrgVIPAction(self<TeacherDetailBHeadView>());
}

// The buttons keep the order of segmentTitles, so a tab's index is also the index of its title
// there.
void TeacherDetailBHeadView::loadSegmentBtn() {
    std::vector<Ref<UIButton>> buttons;
    for (const auto& title : segmentTitles(data_)) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setTitle(title, UIControlStateNormal);
        buttons.push_back(button);
    }
    segmentControl->setBtnArray(buttons);
}

// Calls segmentControlChanged itself, so the delegate hears of a tab chosen in code as well as one
// tapped. That call reads the index back from the control, whose value replaces the one stored
// here.
void TeacherDetailBHeadView::setCurrentSegmentSelectIndex(unsigned long index) {
    currentSegmentSelectIndex = index;
    segmentControl->setCurrentIndex(static_cast<long>(index));
    segmentControlChanged(segmentControl);
}

void TeacherDetailBHeadView::segmentControlValueChanged() { segmentControlChanged(segmentControl); }

void TeacherDetailBHeadView::segmentControlChanged(const Ref<LineSegmentControl>& control) {
    // A negative index becomes 0 before the cast; -1 would otherwise turn into a huge unsigned
    // number.
    currentSegmentSelectIndex = static_cast<unsigned long>(std::max(0L, control->currentIndex()));
    if (auto d = delegate.lock()) d->teacherDetailBHeadViewSegemntControlSeleted(control);
}

// Derived from where the tab bar really sits instead of from a separate flag, so it can't drift
// from the view tree. Without a live parent view the answer is false.
bool TeacherDetailBHeadView::segmentPinned() const {
    auto parent = parentConstainView.lock();
    return parent && segmentControl->superview() == parent;
}

// Meant to be called on each scroll movement. It first settles where the tab bar belongs, then
// stretches the background if the page is pulled down.
void TeacherDetailBHeadView::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    double y = scrollView->contentOffset().y;
    auto parent = parentConstainView.lock();
    if (y >= kStuckOffset) {
        // The superview test limits the move to the moment the threshold is crossed. Adding the
        // control to the parent also takes it out of the strip, and y = 64 places it below the
        // status and navigation bars. If the parent is gone, the bar stays where it is.
        if (parent && segmentControl->superview() != parent) {
            CGRect f = segmentControl->frame();
            f.origin.y = 64;
            segmentControl->setFrame(f);
            parent->addSubview(segmentControl);
        }
    } else if (segmentControl->superview() != segmentContainView) {
        CGRect f = segmentControl->frame();
        f.origin.y = 0;
        segmentControl->setFrame(f);
        segmentContainView->addSubview(segmentControl);
    }
    // Pulled down: the background grows upward, up to the picture's own height at this width.
    double h = bounds().size.height, d = y + h;
    // d is how far the offset lies from minus the header height. For a 356-point header an offset
    // of -356 gives 0, and -400 gives -44, a pull of 44 points.
    if (d > 0) return;
    auto image = bgImageView->image();
    if (!image || image->size().width <= 0) return;
    // n is the picture's height at this width and r the height it normally fills. At width 320 and
    // header height 310, a 640 by 1136 picture gives n = 568 and r = 270, so it can grow by 298. A
    // longer pull is ignored and the last inset stays.
    double n = bounds().size.width * image->size().height / image->size().width, r = h - 40;
    if (n > r && d >= -(n - r)) {
        bgTopInset_ = d;
        setNeedsLayout();
        // Applies the new frame within this scroll callback, so the picture keeps up with the
        // finger.
        layoutIfNeeded();
    }
}

// --- audio introduction

void TeacherDetailBHeadView::audioBtnAction() {
    // The button is a toggle. Stopping discards the player, so the next tap starts the clip from
    // the beginning.
    if (audioPlayer && audioPlayer->isPlaying()) return clearAudio();
    playerAudio(data_ && data_->profile ? data_->profile->audio : std::nullopt);
}

void TeacherDetailBHeadView::playerAudio(const std::optional<std::string>& url) {
    if (!url || url->empty()) return;
    if (!audioFetcher) audioFetcher = make<TeacherAudioIntroFetcher>();
    // A tap while the clip downloads joins that download.
    if (audioFetcher->isLoading()) return;
    // A strong reference: the header stays alive until the fetch has reported back.
    auto me = self<TeacherDetailBHeadView>();
    // Has two outcomes: a path returned at once is played directly, otherwise the button shows
    // loading and the callback goes on later. A callback without a path means failure and merely
    // resets the button.
    auto cached = audioFetcher->fetch(*url, [me](const std::optional<std::string>& path) {
        // No endless spinner: after a failure the button is ready for another try.
        me->audioBtn->setStatus(AudioBtn::kIdle);
        if (path) me->playFile(*path);
    });
    if (cached) return playFile(*cached);
    audioBtn->setStatus(AudioBtn::kLoading);
}

void TeacherDetailBHeadView::playFile(const std::string& path) {
    auto player =
        TeacherAudioIntroFetcher::play(path, std::dynamic_pointer_cast<AVAudioPlayerDelegate>(self<TeacherDetailBHeadView>()));
    // Without a player nothing has been changed yet: timer, sensor and button keep their state.
    if (!player) return;
    audioPlayer = player;
    // Ends the timer of an earlier playback, so that two timers don't drive the progress together.
    if (vxTimer) vxTimer->invalidate();
    // Timers in the default run loop mode pause while a finger drags a scroll view. The progress
    // then jumps forward afterwards, as it is computed from the player's own time.
    vxTimer = VXTimer::scheduledTimerWithTimeInterval(0.001, self<NSObject>(), &TeacherDetailBHeadView::audioProgressChange,
                                                      NSDefaultRunLoopMode);
    auto device = UIDevice::currentDevice();
    device->setProximityMonitoringEnabled(true);
    // Read back on purpose: on a device without the sensor the property stays false after being
    // set, and there is nothing to observe.
    if (device->proximityMonitoringEnabled()) observeProximity(true);
    audioBtn->setStatus(AudioBtn::kPlaying);
}

void TeacherDetailBHeadView::observeProximity(bool on) {
    auto center = NSNotificationCenter::defaultCenter();
    // Removing first keeps a repeated playback from registering twice, which would run
    // sensorStateChange twice per change.
    center->removeObserver(this, UIDeviceProximityStateDidChangeNotification);
    if (on)
        center->addObserver(self<TeacherDetailBHeadView>(), &TeacherDetailBHeadView::sensorStateChange,
                            UIDeviceProximityStateDidChangeNotification);
}

void TeacherDetailBHeadView::audioProgressChange() {
    // Guards the division against a missing player or a zero duration. Otherwise 3 seconds into a
    // 12-second clip gives 0.25.
    if (!audioPlayer || audioPlayer->duration() <= 0) return;
    audioBtn->setProgress(audioPlayer->currentTime() / audioPlayer->duration());
}

void TeacherDetailBHeadView::sensorStateChange(const NSNotification&) {
    auto device = UIDevice::currentDevice();
    auto session = AVAudioSession::sharedInstance();
    // With the phone at the ear, play-and-record sends sound to the earpiece by default; the
    // playback category returns it to the speaker.
    if (device->proximityState()) {
        session->setCategory(AVAudioSessionCategoryPlayAndRecord);
    } else {
        session->setCategory(AVAudioSessionCategoryPlayback);
        // Monitoring goes on while the clip plays, so that the phone can be raised again.
        if (!audioPlayer || !audioPlayer->isPlaying()) device->setProximityMonitoringEnabled(false);
    }
}

// Turns the sensor off and shows full progress for half a second before the button goes idle. The
// delayed block holds the header strongly but the finished player weakly, which it needs just to
// recognise it.
void TeacherDetailBHeadView::audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>& player, bool flag) {
    observeProximity(false);
    UIDevice::currentDevice()->setProximityMonitoringEnabled(false);
    if (audioPlayer && vxTimer) vxTimer->invalidate();
    audioBtn->setProgress(1);
    auto me = self<TeacherDetailBHeadView>();
    Weak<AVAudioPlayer> finished = player;
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.5 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [me, flag, finished] {
                       // A new playback started meanwhile keeps its state.
                       if (me->audioPlayer && me->audioPlayer != finished.lock()) return;
                       me->audioBtn->setStatus(AudioBtn::kIdle);
                       if (flag && me->audioPlayer) {
                           // Detached before release, so a player still held elsewhere can't call
                           // back into the header.
                           me->audioPlayer->delegate.reset();
                           me->audioPlayer.reset();
                       }
                   });
}

// Usable without a player too, in which case it just resets the shared state. The category is set
// back because sensorStateChange may have left it on play-and-record.
void TeacherDetailBHeadView::clearAudio() {
    if (audioPlayer) {
        if (vxTimer) vxTimer->invalidate();
        audioPlayer->stop();
        audioPlayer.reset();
    }
    audioBtn->setStatus(AudioBtn::kIdle);
    AVAudioSession::sharedInstance()->setCategory(AVAudioSessionCategoryPlayback);
    UIDevice::currentDevice()->setProximityMonitoringEnabled(false);
    // Drops every notification registration of this header, not just the proximity one, so an
    // observer added for another purpose would end here as well.
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

// One handler for the video button, avatar, organization plate and count cells, told apart by
// object identity. A new control needs both a target in setUpView and a branch here; without a
// live delegate a tap has no effect.
void TeacherDetailBHeadView::tapped(const Ref<UIControl>& sender) {
    auto d = delegate.lock();
    if (!d) return;
    auto me = self<TeacherDetailBHeadView>();
    if (sender == videoBtn) d->teacherDetailBHeadViewVideosTapAction(me);
    else if (sender == courseBtn) d->teacherDetailBHeadViewCourseTapAction(me);
    else if (sender == studentBtn) d->teacherDetailBHeadViewStudentsTapAction(me);
    else if (sender == courseTimesBtn) d->teacherDetailBHeadViewTeachTimesTapAction(me);
    else if (sender == goodCommentBtn) d->teacherDetailBHeadViewGoodCommentBtnAction(me);
    else if (sender == avtorImageView) d->teacherDetailBHeadViewAvtorTapAction(me);
    else if (sender == orgLabelBgView) d->teacherDetailBHeadViewOrgAction(me);
}
