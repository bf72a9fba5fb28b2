/*
 * Lays out and runs the header of a teacher's page: an optional video strip, avatar, name, medals,
 * facts, a voice bubble and the segment bar. setUpView creates the views, then updateViewFrame
 * arranges them by what the teacher has and loadViewData fills them; setData repeats the last two
 * in that order, since filling reads the frames. scrollViewDidScroll moves the segment control
 * between its strip and the host's view. Voice taps go through the fetcher to one player, which
 * clearAudio or the destructor shuts down.
 */
#include "teacher/View/head/TeacherDetailAHeadView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Base/NSString+utils.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "teacher/View/head/TeacherIdentificationPopView.h"

using TeacherDetailViewKit::isEmpty;
using TeacherDetailViewKit::text;

namespace {

// The content height of 170 is the avatar block's 90, a row of 40 and the tab bar's 40. With
// videos the content starts at 170 on a strip 200 high, which gives the overlap of 30.
constexpr double kStrip = 200, kContent = 170, kContentPlain = 140, kVideoOverlap = 30, kTabBar = 40;
constexpr double kAvatarBlockWidth = 100, kAvatarBlockHeight = 90, kNameRowTop = 30, kNameRowHeight = 30;
// These tags tell btnAction which fact was tapped.
constexpr long kAgeTag = 20, kCertsTag = 21, kCommentsTag = 22;

Ref<UIColor> rgb(int r, int g, int b, double alpha = 1) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, alpha); }
Ref<UIColor> lineColor() { return rgb(210, 210, 210, 0.8); }

double textWidth(const std::string& s, double size) {
    // Rounded up, because a label even a fraction too narrow would cut its text.
    return std::ceil(NSString_utils::stringLengthWithFont(s, UIFont::systemFontOfSize(size)));
}

// Gives 0 for none and for text that does not start with a number.
long integerOf(const std::optional<std::string>& s) { return s ? std::atol(s->c_str()) : 0; }

Ref<UIView> hairline(CGRect frame) {
    auto line = make<UIView>(frame);
    line->setBackgroundColor(lineColor());
    return line;
}

void removeSubviews(const Ref<UIView>& view) {
    // Iterates over a copy, since each removal changes the view's own list.
    for (const auto& v : std::vector<Ref<UIView>>(view->subviews())) v->removeFromSuperview();
}

}  // namespace

// --- the avatar

void HeadPhotoView::didInit() {
    UIButton::didInit();
    setClipsToBounds(true);
    layer()->borderWidth = 2;
    layer()->borderColor = UIColor::whiteColor();
    photoImageView = make<AsynImageView>(bounds());
    photoImageView->contentMode = UIViewContentModeScaleAspectFill;
    // Lets touches pass through the picture to the button that contains it.
    photoImageView->userInteractionEnabled = false;
    addSubview(photoImageView);
    numberLabel = make<UILabel>(CGRect{0, bounds().size.height - 25, bounds().size.width, 25});
    numberLabel->setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    numberLabel->textAlignment = NSTextAlignmentCenter;
    numberLabel->textColor = UIColor::whiteColor();
    numberLabel->setFont(UIFont::systemFontOfSize(10));
    // Added after the photo so that the strip is drawn on top of it.
    addSubview(numberLabel);
}

void HeadPhotoView::setData(const Ref<TeacherModel>& teacher) {
    // With null the earlier teacher is kept and shown again; nothing happens if there has been
    // none.
    if (teacher) data = teacher;
    if (!data) return;
    const long photos = integerOf(data->photo_count);
    numberLabel->setHidden(photos == 0);
    numberLabel->setText(std::to_string(photos) + "张照片");
    // The image is requested in pixels, not points: 80 points at scale 2 ask for 160.
    const double px = photoImageView->frame().size.width * TeacherDetailViewKit::screenScale();
    Ref<NSURL> url =
        isEmpty(data->avatar_url) ? nullptr : NSURL::URLWithString(*data->avatar_url + AsynImageView::aliyunSuffix(1, px, px));
    photoImageView->setImageWithURL(url, UIImage::imageNamed("ic_my_defaultavatar_n"));
}

// --- the header

TeacherDetailAHeadView::TeacherDetailAHeadView(CGRect frame, const Ref<TeacherModel>& teacher)
    : UIView(frame),
      hasVideo(teacher && !teacher->videos.empty()),
      data_(teacher) {}

TeacherDetailAHeadView::~TeacherDetailAHeadView() {
    if (audioPlayer) {
        // The delegate is detached first so that the player cannot call back into a view being
        // destroyed.
        audioPlayer->delegate.reset();
        audioPlayer->stop();
    }
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

double TeacherDetailAHeadView::headHeight(bool hasVideos, bool other) {
    // Matches the layout below: 340 with videos, 170 with only the other extras, 140 with neither.
    // A change to the heights in updateViewFrame needs the same change here.
    return (hasVideos || other ? 140 : 110) + (hasVideos ? 200 : 30);
}

void TeacherDetailAHeadView::didInit() {
    // The frames must be loaded before setUpView, which hands them to the speaker icon.
    UIView::didInit();
    voiceFrames = {UIImage::imageNamed("ic_voice_dark_1"), UIImage::imageNamed("ic_voice_dark_2"),
                   UIImage::imageNamed("ic_voice_dark_3"), UIImage::imageNamed("ic_voice_dark_4")};
    setUpView();
}

// An audio object counts only with a non-empty url, so the bubble is not offered when there is
// nothing to play.
bool TeacherDetailAHeadView::hasAudio() const { return data_ && data_->audio.is_object() && !isEmpty(text(data_->audio, "url")); }

bool TeacherDetailAHeadView::hasMedals() const { return data_ && data_->medal_list.is_array() && !data_->medal_list.empty(); }

void TeacherDetailAHeadView::setUpView() {
    const double W = bounds().size.width;
    // Decided by the teacher given to the constructor; setData does not work it out again.
    if (hasVideo) {
        parallaxheadView_ = make<TarnexParallaxHeadView>(CGRect{0, 0, W, kStrip}, 2);
        parallaxheadView_->setBackgroundColor(UIColor::lightGrayColor());
        parallaxheadView_->imageView()->setImage(UIImage::imageNamed("bg_video_default.png"));
        // Image views ignore touches by default, and views inside them would get none either.
        parallaxheadView_->imageView()->userInteractionEnabled = true;
        parallaxheadView_->setContentInsertTop(frame().origin.y);
        addSubview(parallaxheadView_);
    }
    // Added after the strip, so its top 30 overlaps the video's lower edge.
    contentArea = make<UIView>(CGRect{0, hasVideo ? kContent : 0, W, kContent});
    addSubview(contentArea);
    // The background panel starts below the overlap; the video stays visible there, beside the
    // avatar.
    const double open = hasVideo ? kVideoOverlap : 0;
    auto panel = make<UIView>(CGRect{0, open, W, kContent - open});
    panel->setBackgroundColor(rgb(250, 250, 250));
    // The content area may shrink from 170 to 140 in updateViewFrame; the panel's height follows
    // by the same amount.
    panel->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    contentArea->addSubview(panel);

    avatarBlock = make<UIView>(CGRect{0, 0, kAvatarBlockWidth, kAvatarBlockHeight});
    photoView = make<HeadPhotoView>(CGRect{10, 10, 80, 80});
    photoView->setBackgroundColor(UIColor::lightGrayColor());
    photoView->addTarget(self<TeacherDetailAHeadView>(), &TeacherDetailAHeadView::photoAction, UIControlEventTouchUpInside);
    avatarBlock->addSubview(photoView);
    contentArea->addSubview(avatarBlock);

    nameRow = make<UIView>(CGRect{kAvatarBlockWidth, kNameRowTop, W - kAvatarBlockWidth, kNameRowHeight});
    nameRow->setBackgroundColor(rgb(250, 250, 250));
    nameLabel = TeacherDetailViewKit::label(16, UIColor::blackColor());
    sexImageView = make<UIImageView>(CGRect{0, (kNameRowHeight - 18) / 2, 18, 18});
    sexImageView->setHidden(true);
    viewCountLabel = TeacherDetailViewKit::label(12, rgb(156, 156, 156));
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{nameLabel, sexImageView, viewCountLabel}) nameRow->addSubview(v);
    contentArea->addSubview(nameRow);

    // Half of the 60 left below the name's top gives a row of 30, from 60 to 90.
    medalRow = make<UIView>(
        CGRect{kAvatarBlockWidth, kNameRowTop + kNameRowHeight, W - kAvatarBlockWidth, (kAvatarBlockHeight - kNameRowTop) / 2});
    medalRow->userInteractionEnabled = true;
    contentArea->addSubview(medalRow);

    // 170 less 90 and 40 leaves 40 for this row.
    thirdRow = make<UIView>(CGRect{0, kAvatarBlockHeight, W, kContent - kAvatarBlockHeight - kTabBar});
    audioArea = make<UIView>(CGRect{0, 0, kAvatarBlockWidth, thirdRow->frame().size.height});
    detailArea = make<UIView>(CGRect{kAvatarBlockWidth, 0, W - kAvatarBlockWidth, thirdRow->frame().size.height});
    thirdRow->addSubview(audioArea);
    thirdRow->addSubview(detailArea);
    contentArea->addSubview(thirdRow);

    audioCellView = make<BaseView>(CGRect{10, 5, 80, 25});
    auto bubble = make<UIImageView>(audioCellView->bounds());
    // The 4 point borders keep their shape while the middle stretches to the bubble's size.
    if (auto image = UIImage::imageNamed("bg_voice_green")) bubble->setImage(image->resizableImageWithCapInsets({4, 4, 4, 4}));
    audioCellView->addSubview(bubble);
    speakerImageView = make<UIImageView>(CGRect{10, 0, 16, 25});
    speakerImageView->setImage(UIImage::imageNamed("ic_volume_ri_gre3"));
    // Only assigned here; the animation runs from playFile until playback ends or is stopped.
    speakerImageView->animationImages = voiceFrames;
    speakerImageView->animationDuration = 1;
    audioCellView->addSubview(speakerImageView);
    audioLengthLabel = TeacherDetailViewKit::label(12, UIColor::whiteColor());
    audioLengthLabel->setFrame({30, 0, 45, 25});
    audioCellView->addSubview(audioLengthLabel);
    spinner = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    // Centred over the length label's area, where it turns while a download runs.
    spinner->setCenter({60, 12.5});
    audioCellView->addSubview(spinner);
    audioCellView->userInteractionEnabled = true;
    audioCellView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<TeacherDetailAHeadView>(), &TeacherDetailAHeadView::audioPlayAction));
    audioArea->addSubview(audioCellView);

    // Created only if the teacher has medals at this point, as its popup lists them.
    if (hasMedals()) {
        alertButton = UIButton::buttonWithType(UIButtonTypeCustom);
        alertButton->setFrame({W - 50, hasVideo ? 42.0 : 26.0, 40, 40});
        alertButton->setImage(UIImage::imageNamed("ic_message_alerts"), UIControlStateNormal);
        alertButton->addTarget(self<TeacherDetailAHeadView>(), &TeacherDetailAHeadView::showSpecialInfo,
                               UIControlEventTouchUpInside);
        contentArea->addSubview(alertButton);
    }
    // Frames come first because filling measures against them, and the segment bar last because it
    // is placed by the final content height.
    updateViewFrame();
    loadViewData();
    setUpSegmentControl();
}

// Recomputes the frames from the width and from which of audio and medals the current teacher has,
// so it can be run again after a change of teacher. It adds no views and writes no texts.
void TeacherDetailAHeadView::updateViewFrame() {
    const double W = bounds().size.width;
    const bool audio = hasAudio(), medals = hasMedals();
    // Only a teacher without videos, audio and medals gets the shorter 140; any one of them keeps
    // 170.
    const double content = !hasVideo && !audio && !medals ? kContentPlain : kContent;
    CGRect c = contentArea->frame();
    contentArea->setFrame({c.origin.x, c.origin.y, W, content});
    // Four arrangements by what the teacher has: with medals the name row moves up over them;
    // with neither audio nor medals the facts row stands beside the avatar under the name.
    const double nameTop = medals && audio ? 20 : kNameRowTop;
    // The name moves up to 20 only when medals and audio are both present, putting the medals at
    // 50 to 80. With medals alone it stays at 30 and they take 60 to 90.
    nameRow->setFrame({kAvatarBlockWidth, nameTop, W - kAvatarBlockWidth, kNameRowHeight});
    medalRow->setHidden(!medals);
    medalRow->setFrame(
        {kAvatarBlockWidth, nameTop + kNameRowHeight, W - kAvatarBlockWidth, (kAvatarBlockHeight - kNameRowTop) / 2});
    audioArea->setHidden(!audio);
    if (!audio && !medals) {
        // Here the facts take the place of the hidden medal row, from 60 to 90, and end level with
        // the avatar.
        thirdRow->setFrame({kAvatarBlockWidth, kNameRowTop + kNameRowHeight, W - kAvatarBlockWidth, kNameRowHeight});
        detailArea->setFrame({0, 0, W - kAvatarBlockWidth, kNameRowHeight});
    } else {
        const double h = content - kAvatarBlockHeight - kTabBar;
        thirdRow->setFrame({0, kAvatarBlockHeight, W, h});
        audioArea->setFrame({0, 0, kAvatarBlockWidth, h});
        // Without the bubble the facts move left to a margin of 10.
        const double x = audio ? kAvatarBlockWidth : 10;
        detailArea->setFrame({x, 0, W - x, h});
    }
    // Missing on the first call, because setUpSegmentControl runs later and places the strip
    // itself.
    if (segmentStrip) segmentStrip->setFrame({0, content - kTabBar, W, kTabBar});
}

std::string TeacherDetailAHeadView::audioLengthText(long seconds) {
    // Exactly 60 still reads as seconds, 60"; 75 becomes 1'15" and 120 becomes 2'0", without
    // padding.
    if (seconds <= 60) return std::to_string(seconds) + "\"";
    return std::to_string(seconds / 60) + "'" + std::to_string(seconds % 60) + "\"";
}

// Writes the teacher's data into the views. The frames of the medal row and the fact area must be
// current, so updateViewFrame has to run first.
void TeacherDetailAHeadView::loadViewData() {
    if (!data_) return;
    const double W = bounds().size.width, avatarRight = CGRectGetMaxX(photoView->frame());
    photoView->setData(data_);

    // Name row.
    const std::string name = data_->name.value_or("");
    const double tw = textWidth(name, 16);
    const double roomy = W - avatarRight - 120, tight = W - avatarRight - 90;
    // With W 320 and the avatar ending at 90, the limits are 110 and 140. A name 100 wide keeps
    // 100, one of 125 is cut to 110, and one of 150 gets 140.
    const double nameWidth = tw <= roomy ? tw : tw <= tight ? roomy : tight;
    nameLabel->setText(name);
    // On a very narrow view the limits can drop below 0, which would make an invalid width.
    nameLabel->setFrame({0, 0, std::max(0.0, nameWidth), kNameRowHeight});
    // Only the value 1 gives the blue icon; any other, a missing one included, gives the red one.
    sexImageView->setImage(integerOf(data_->sex) == 1 ? UIImage::imageNamed("ic_character_blue")
                                                      : UIImage::imageNamed("ic_character_red"));
    CGRect s = sexImageView->frame();
    sexImageView->setFrame({CGRectGetMaxX(nameLabel->frame()) + 5, s.origin.y, s.size.width, s.size.height});
    // The icon fades in on the first fill only, so later refreshes do not make it flicker. The
    // flag is set before the animation starts.
    if (!sexShown_) {
        sexShown_ = true;
        sexImageView->setAlpha(0);
        sexImageView->setHidden(false);
        auto mark = sexImageView;
        UIView::animateWithDuration(0.25, [mark] { mark->setAlpha(1); });
    }
    const std::string views = "(" + data_->view_times.value_or("") + "人看过)";
    viewCountLabel->setText(views);
    s = sexImageView->frame();
    // Follows the icon, which itself follows the name, so the three must be placed in this order.
    viewCountLabel->setFrame({CGRectGetMaxX(s), s.origin.y + 3, textWidth(views, 12), s.size.height});

    fillMedals();
    fillThirdRow();

    if (parallaxheadView_) {
        // Copied into a list of the base type, because a vector of one pointer type does not
        // convert to a vector of another.
        std::vector<Ref<NSObject>> videos(data_->videos.begin(), data_->videos.end());
        parallaxheadView_->setData(videos);
    }
    const Json length = data_->audio.is_object() && data_->audio.contains("audio_length") ? data_->audio["audio_length"] : Json();
    // The length may arrive as a number or as a string; anything else counts as 0 and shows 0".
    long seconds = length.is_number()   ? length.get<long>()
                   : length.is_string() ? std::atol(length.get<std::string>().c_str())
                                        : 0;
    audioLengthLabel->setText(audioLengthText(seconds));
}

void TeacherDetailAHeadView::fillMedals() {
    // The row is refilled on each load, so the old badges have to go, also when the new teacher
    // has no medals.
    removeSubviews(medalRow);
    if (!hasMedals()) return;
    const double h = medalRow->frame().size.height, side = h - 8;
    for (size_t i = 0; i < data_->medal_list.size(); ++i) {
        auto badge = UIButton::buttonWithType(UIButtonTypeCustom);
        // With a row height of 30 the badges are 22 wide and start every 28: at 0, 28 and 56, with
        // gaps of 6.
        badge->setFrame({static_cast<double>(i) * (h - 2), 2, side, side});
        badge->tag = static_cast<long>(i);
        auto picture = make<AsynImageView>(badge->bounds());
        // Leaves the touch to the badge button under the picture.
        picture->userInteractionEnabled = false;
        picture->setImageWithURL(TeacherDetailViewKit::sizedImageURL(text(data_->medal_list[i], "url"), side, side));
        badge->addSubview(picture);
        badge->addTarget(self<TeacherDetailAHeadView>(), &TeacherDetailAHeadView::showSpecialInfo, UIControlEventTouchUpInside);
        medalRow->addSubview(badge);
    }
    // Separates the medals from the facts below; left out when there are neither videos nor audio.
    if (hasVideo || hasAudio()) medalRow->addSubview(hairline({0, h - 0.5, medalRow->frame().size.width - 20, 0.5}));
}

// Builds the three facts as adjoining buttons, each as wide as its own text, so their positions
// depend on the data and they are made anew each time.
void TeacherDetailAHeadView::fillThirdRow() {
    removeSubviews(detailArea);
    const double h = detailArea->frame().size.height;
    // The value "-1" is a marker for thirty years or more, not a number to print; a missing value
    // leaves just the unit.
    const std::string age =
        data_->school_age && *data_->school_age == "-1" ? "30年以上教龄" : data_->school_age.value_or("") + "年教龄";
    const std::string certs = std::to_string(data_->certs.is_array() ? data_->certs.size() : 0) + "项认证";
    const std::string comments = std::to_string(integerOf(data_->comment_count)) + "条评价";
    double x = 0;
    const std::pair<std::string, long> facts[] = {{age, kAgeTag}, {certs, kCertsTag}, {comments, kCommentsTag}};
    for (const auto& [title, tag] : facts) {
        // Adds 20 to the text. Texts 50 and 40 wide give buttons from 0 to 70 and from 70 to 130,
        // with the separators at 70 and 130.
        const double w = textWidth(title, 12) + 20;
        if (tag == kCertsTag) detailArea->addSubview(hairline({x, (h - 14) / 2, 0.5, 14}));
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({x, 0, w, h});
        button->tag = tag;
        button->setTitle(title, UIControlStateNormal);
        button->setTitleColor(rgb(156, 156, 156), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        button->addTarget(self<TeacherDetailAHeadView>(), &TeacherDetailAHeadView::btnAction, UIControlEventTouchUpInside);
        detailArea->addSubview(button);
        x += w;
        // By now x has moved past the button, so this second line falls on its right edge.
        if (tag == kCertsTag) detailArea->addSubview(hairline({x, (h - 14) / 2, 0.5, 14}));
    }
}

void TeacherDetailAHeadView::setUpSegmentControl() {
    const double W = contentArea->frame().size.width, content = contentArea->frame().size.height;
    segmentStrip = make<UIView>(CGRect{0, content - kTabBar, W, kTabBar});
    segmentStrip->setBackgroundColor(UIColor::whiteColor());
    std::vector<std::string> titles{"课程", "经历"};
    // The third segment exists only with a details address, and it is decided here once; setData
    // does not rebuild the bar.
    if (data_ && !isEmpty(data_->other_info_url)) titles.push_back("详情");
    std::vector<Ref<UIButton>> buttons;
    for (const auto& t : titles) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setTitle(t, UIControlStateNormal);
        buttons.push_back(b);
    }
    segmentControl = make<LineSegmentControl>(CGRect{0, 0, W, kTabBar}, buttons);
    if (auto selected = UIImage::imageNamed("btn_session_white_orange"))
        segmentControl->setSelectedImage(selected->resizableImageWithCapInsets({10, 10, 10, 10}));
    segmentControl->addTarget(self<TeacherDetailAHeadView>(), &TeacherDetailAHeadView::segmentControlChanged,
                              UIControlEventValueChanged);
    segmentStrip->addSubview(segmentControl);
    // The lines belong to the strip, not to the control, so they stay behind when scrolling moves
    // the control away.
    segmentStrip->addSubview(hairline({0, 0, W, 0.5}));
    segmentStrip->addSubview(hairline({0, kTabBar - 0.5, W, 0.5}));
    contentArea->addSubview(segmentStrip);
}

void TeacherDetailAHeadView::setData(const Ref<TeacherModel>& teacher) {
    // Null keeps the present teacher and merely refreshes the view.
    if (teacher) data_ = teacher;
    updateViewFrame();
    loadViewData();
}

void TeacherDetailAHeadView::setDelegate(const Weak<NSObject>& delegate) {
    delegate_ = delegate;
    // The video strip gets the same object, so a delegate has to be set through this method to
    // reach both.
    if (parallaxheadView_) parallaxheadView_->setDelegate(delegate);
}

void TeacherDetailAHeadView::setCurrentSegmentSelectIndex(unsigned long index) {
    if (segmentControl) segmentControl->setCurrentIndex(static_cast<long>(index));
}

void TeacherDetailAHeadView::segmentControlChanged(const Ref<LineSegmentControl>& control) {
    // Clamped before the cast: an index of -1 would otherwise turn into a huge unsigned value. It
    // is stored before the delegate hears of the change.
    currentSegmentSelectIndex_ = static_cast<unsigned long>(std::max(0L, control->currentIndex()));
    // The delegate is kept as a plain NSObject, so one that does not implement this interface is
    // silently passed over.
    if (auto d = std::dynamic_pointer_cast<TeacherDetailAHeadViewDelegate>(delegate_.lock()))
        d->teacherDetailAHeadViewSegemntControlSeleted(control);
}

// Keeps the tabs in view while the page scrolls. The same control changes its parent instead of
// being copied, so its selection survives the move.
void TeacherDetailAHeadView::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (parallaxheadView_) parallaxheadView_->scrollViewDidScroll(scrollView);
    if (!segmentStrip || !segmentControl) return;
    // With videos an offset of -110 leaves the control in its strip and -104 pins it; without
    // videos the change comes at -40.
    const double threshold = hasVideo ? -104 : -40;
    auto parent = parentConstainView.lock();
    if (scrollView->contentOffset().y >= threshold) {
        // Scrolling calls this constantly, so a control that is already pinned is left alone;
        // without a host view it cannot be pinned.
        if (!parent || segmentControl->superview() == parent) return;
        segmentControl->setFrame({0, 64, segmentControl->frame().size.width, kTabBar});
        // Adding a view to a new parent takes it out of the old one, so no removal is needed.
        parent->addSubview(segmentControl);
    } else if (segmentControl->superview() != segmentStrip) {
        // Back to the strip's own coordinates, where the control sits at the top.
        segmentControl->setFrame({0, 0, segmentControl->frame().size.width, kTabBar});
        segmentStrip->addSubview(segmentControl);
    }
}

void TeacherDetailAHeadView::photoAction() {
    // Without photos there is nothing to open, so the tap is ignored.
    if (!data_ || integerOf(data_->photo_count) < 1) return;
    if (auto d = std::dynamic_pointer_cast<TeacherDetailAHeadViewDelegate>(delegate_.lock()))
        d->teacherDetailAHeadViewAvtorTapAction(self<TeacherDetailAHeadView>());
}

void TeacherDetailAHeadView::btnAction(const Ref<UIButton>& sender) {
    auto d = std::dynamic_pointer_cast<TeacherDetailAHeadViewDelegate>(delegate_.lock());
    // Handled before the delegate check, because switching to the second segment needs no delegate
    // here.
    if (sender->tag == kAgeTag) return setCurrentSegmentSelectIndex(1);
    if (!d) return;
    if (sender->tag == kCertsTag) d->teacherDetailAHeadViewCertificationBtnAction(self<TeacherDetailAHeadView>());
    if (sender->tag == kCommentsTag) d->teacherDetailAHeadViewGoodCommentBtnAction(self<TeacherDetailAHeadView>());
}

void TeacherDetailAHeadView::showSpecialInfo() {
    if (!data_) return;
    // The alert button and every badge end up here, so each opens the full medal list.
    make<TeacherIdentificationPopView>(data_->medal_list)->show();
}

// --- audio introduction

void TeacherDetailAHeadView::audioPlayAction() {
    // A tap during playback only stops it; the next tap goes through playerAudio again and gets a
    // new player.
    if (audioPlayer && audioPlayer->isPlaying()) {
        audioPlayer->stop();
        speakerImageView->stopAnimating();
        return;
    }
    playerAudio(data_ && data_->audio.is_object() ? text(data_->audio, "url") : std::nullopt);
}

void TeacherDetailAHeadView::playerAudio(const std::optional<std::string>& url) {
    if (isEmpty(url)) return;
    if (!audioFetcher) audioFetcher = make<TeacherAudioIntroFetcher>();
    // One download at a time: a tap while it runs is ignored, and the audio starts when the file
    // arrives.
    if (audioFetcher->isLoading()) return;
    auto me = self<TeacherDetailAHeadView>();
    // The callback holds the view strongly, so the view lives at least until the download has
    // ended.
    auto cached = audioFetcher->fetch(*url, [me](const std::optional<std::string>& path) {
        // The wheel stops on a failure too: the bubble is ready for another tap.
        me->spinner->stopAnimating();
        if (path) me->playFile(*path);
    });
    // A cached file plays at once, without showing the spinner.
    if (cached) return playFile(*cached);
    spinner->startAnimating();
}

void TeacherDetailAHeadView::playFile(const std::string& path) {
    auto player =
        TeacherAudioIntroFetcher::play(path, std::dynamic_pointer_cast<AVAudioPlayerDelegate>(self<TeacherDetailAHeadView>()));
    // If the file does not open, the previous player and the icon are left as they were.
    if (!player) return;
    // The reference must be kept, since a player that is released stops sounding.
    audioPlayer = player;
    speakerImageView->startAnimating();
}

void TeacherDetailAHeadView::audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>& player, bool flag) {
    speakerImageView->stopAnimating();
    // The comparison keeps a late message from an earlier player from discarding the current one.
    if (flag && audioPlayer == player) {
        audioPlayer->delegate.reset();
        audioPlayer.reset();
    }
}

void TeacherDetailAHeadView::clearAudio() {
    if (audioPlayer) {
        // Detached before stopping, so that nothing is reported back during the shutdown; the icon
        // and spinner are reset by hand below.
        audioPlayer->delegate.reset();
        audioPlayer->stop();
        audioPlayer.reset();
    }
    speakerImageView->stopAnimating();
    spinner->stopAnimating();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}
