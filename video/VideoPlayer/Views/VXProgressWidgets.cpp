/*
 * Draws playback progress in three forms: a draggable bar with played and cached parts, a box
 * shown while seeking with times and direction, and a thin line. The bar lays a slider with its
 * own thumb placement over plain views whose widths setValue computes from value, cache and
 * duration. The widgets keep no clock and ask no player: their owner has to push new numbers in.
 * An unknown duration of zero is handled apart in the bar and dropped in the seek box.
 */
#include "video/VideoPlayer/Views/VXProgressWidgets.h"

#include <fmt/format.h>

#include "platform/uikit/drawing/CALayer.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr CGFloat kTrackInset = 4;  // the track sits this far below the bar's top
constexpr CGFloat kCacheInset = 2;
Ref<UIImage> progressImage(const char* name) { return UIImage::imageNamed(name)->stretchableImageWithLeftCapWidth(4, 1); }
}  // namespace

CGRect VXVideoSlider::thumbRectForBounds(CGRect bounds, CGRect trackRect, float value) const {
    // The wider track affects the final x only while maximumValue is 0; otherwise x is replaced
    // below and just the rest of the superclass's result is kept.
    trackRect.origin.x -= 2;
    trackRect.size.width += 4;
    CGRect rect = UISlider::thumbRectForBounds(bounds, trackRect, value);
    // Before a duration is known the maximum is 0, and dividing by it would give no usable
    // position, so the superclass's placement stands.
    if (maximumValue > 0) {
        auto thumb = currentThumbImage();
        CGFloat thumbWidth = thumb ? thumb->size().width : 0;
        // Centres the thumb on the end of the played bar. Value 30 of 120 on a width of 200 gives
        // 50, and a thumb 20 wide then starts at 40. At value 0 it hangs half its width over the
        // left edge.
        rect.origin.x = value / maximumValue * bounds.size.width - thumbWidth / 2;
    }
    return rect;
}

HiProgressView::HiProgressView(CGRect frame) : UIView(frame) {}

void HiProgressView::didInit() {
    UIView::didInit();
    CGFloat w = frame().size.width, h = frame().size.height;
    // The inset is taken off above and below: a height of 12 leaves a track 4 thick. Later frame
    // changes do not recompute it.
    thickness_ = std::floor(h - 2 * kTrackInset);
    sliderBgView = make<UIView>(CGRectMake(0, kTrackInset, w, thickness_));
    sliderBgView->setClipsToBounds(true);
    // The division is done in whole numbers, so a thickness of 5 gives a radius of 2.
    sliderBgView->layer()->cornerRadius = double(long(thickness_) / 2);
    addSubview(sliderBgView);

    // Added after the track view, so it lies on top and receives the drags.
    slider = make<VXVideoSlider>(CGRectMake(0, 0, w, h));
    slider->setBackgroundColor(UIColor::clearColor());
    slider->minimumTrackTintColor = UIColor::clearColor();
    slider->maximumTrackTintColor = UIColor::clearColor();
    slider->setMinimumTrackImage(progressImage("ic_player_progress_orange_n.png"), UIControlStateNormal);
    slider->setThumbImage(UIImage::imageNamed("ic_player_current_n.png"), UIControlStateNormal);
    slider->setThumbImage(UIImage::imageNamed("ic_player_current_big_n.png"), UIControlStateHighlighted);
    addSubview(slider);

    durationView = make<UIImageView>(CGRectMake(kCacheInset, 0, w - kCacheInset, thickness_));
    durationView->setImage(progressImage("ic_player_progress_gray_n.png"));
    durationView->layer()->cornerRadius = 1;
    cacheView = make<UIView>(CGRectMake(kCacheInset, 0, 0, thickness_));
    cacheView->setBackgroundColor(UIColor::whiteColor());
    cacheView->layer()->cornerRadius = 1;
    progressView = make<UIImageView>(CGRectMake(0, 0, 0, thickness_));
    progressView->setImage(progressImage("ic_player_progress_orange_n.png"));
    // The order decides what covers what: the full-length grey bar lies lowest, the white cached
    // part over it and the orange played part on top.
    for (auto& part : {Ref<UIView>(durationView), cacheView, Ref<UIView>(progressView)}) {
        part->setClipsToBounds(true);
        sliderBgView->addSubview(part);
    }
    // Starts in the state without a duration, with empty bars and a slider maximum of 0.
    setValue(0, 0, 0);
}

void HiProgressView::setValue(float value, float cache, float duration) {
    // The maximum must come before the value, because a slider limits a new value to its current
    // range: with the old maximum still 0, a value of 30 would be cut to 0.
    slider->maximumValue = duration;
    slider->setValue(value);
    CGFloat w = frame().size.width;
    // With value 30, cache 60, duration 120 and width 200, the played bar is 50 wide and the
    // cached bar 96, which is 100 less an inset of 2 on each side.
    if (duration != 0) {
        progressView->setFrame(CGRectMake(0, 0, value / duration * w, thickness_));
        cacheView->setFrame(CGRectMake(kCacheInset, 0, cache / duration * w - 2 * kCacheInset, cacheView->frame().size.height));
    } else {
        progressView->setFrame(CGRectMake(0, 0, 0, thickness_));
        cacheView->setFrame(CGRectMake(0, 0, 0, cacheView->frame().size.height));
    }
    auto whole = durationView->frame();
    durationView->setFrame(CGRectMake(kCacheInset, 0, whole.size.width, whole.size.height));
    slider->setNeedsDisplay();
}

void HiProgressView::setFrame(CGRect frame) {
    UIView::setFrame(frame);
    if (!slider) return;  // still being built
    // Widths follow the new frame while heights stay, so thickness_ remains right. The played and
    // cached bars take the new width only at the next setValue.
    auto s = slider->frame(), t = sliderBgView->frame();
    slider->setFrame(CGRectMake(s.origin.x, s.origin.y, frame.size.width, s.size.height));
    sliderBgView->setFrame(CGRectMake(t.origin.x, t.origin.y, frame.size.width, t.size.height));
    auto whole = durationView->frame();
    durationView->setFrame(CGRectMake(kCacheInset, 0, whole.size.width, whole.size.height));
}

SYSeekView::SYSeekView(CGRect frame) : UIView(frame) {}

void SYSeekView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::colorWithWhite(0, 0.7));
    layer()->cornerRadius = 5;
    CGFloat w = frame().size.width;
    imageView = make<UIImageView>(CGRectMake((w - 30) / 2, 8, 30, 24));
    imageView->contentMode = UIViewContentModeScaleAspectFit;
    addSubview(imageView);
    currentTimeLabel = make<UILabel>(CGRectMake(0, 36, w / 2, 20));
    currentTimeLabel->textAlignment = NSTextAlignmentRight;
    videoDurationLabel = make<UILabel>(CGRectMake(w / 2, 36, w / 2, 20));
    for (auto& label : {currentTimeLabel, videoDurationLabel}) {
        label->setFont(UIFont::systemFontOfSize(13));
        label->textColor = UIColor::whiteColor();
        addSubview(label);
    }
    currentTimeLabel->textColor = UIColor_VXCommon::vx_orange();
    progressBackgroundView = make<UIView>(CGRectMake(15, 64, w - 30, 5));
    progressBackgroundView->setBackgroundColor(UIColor::colorWithWhite(1, 0.3));
    progressView = make<UIView>(CGRectMake(15, 64, 0, 5));
    progressView->setBackgroundColor(UIColor_VXCommon::vx_orange());
    for (auto& line : {progressBackgroundView, progressView}) {
        line->layer()->cornerRadius = 2.5;
        addSubview(line);
    }
    setIsForward(true);
}

void SYSeekView::layoutSubviews() {
    UIView::layoutSubviews();
    // Centres the box in its parent at each layout pass and keeps its size: 120 by 80 in a parent
    // of 320 by 200 lands at 100, 60. Without a parent it stays where it is.
    if (auto parent = superview()) {
        auto b = parent->bounds();
        auto f = frame();
        UIView::setFrame(
            CGRectMake((b.size.width - f.size.width) / 2, (b.size.height - f.size.height) / 2, f.size.width, f.size.height));
    }
}

void SYSeekView::showForwardProgressWithCurrentTime(double current, double duration) {
    showProgressWithCurrentTime(current, duration, true);
}
void SYSeekView::showBackwardProgressWithCurrentTime(double current, double duration) {
    showProgressWithCurrentTime(current, duration, false);
}
void SYSeekView::showProgressWithCurrentTime(double current, double duration, bool forward) {
    setIsForward(forward);
    // A duration of 0 makes this infinite or not a number, which updateProgress drops; the time
    // text below is still updated.
    updateProgress(current / duration);
    // The cast cuts off fractions, so 59.9 seconds show as 59.
    updateCurrentTimeInSeconds(long(current));
}

void SYSeekView::setIsForward(bool forward) {
    isForward_ = forward;
    imageView->setImage(UIImage::imageNamed(forward ? "ico_advance.png" : "ico_back.png"));
}

void SYSeekView::updateProgress(double ratio) {
    // Written as a negated range test so that a ratio that is not a number is refused too; a plain
    // test for below 0 or above 1 would let it through.
    if (!(ratio >= 0 && ratio <= 1)) return;
    auto f = progressView->frame();
    progressView->setFrame(CGRectMake(f.origin.x, f.origin.y, ratio * progressBackgroundView->frame().size.width, f.size.height));
}

void SYSeekView::updateCurrentTimeInSeconds(long seconds) {
    currentTimeLabel->setText(timeDescriptionStringformatedFromSeconds(seconds));
}
// The showing methods above update only the current time, so the owner has to call this itself
// whenever the duration changes.
void SYSeekView::updateVideoDurationInSeconds(long seconds) {
    videoDurationLabel->setText(timeDescriptionStringformatedFromSeconds(seconds));
}

std::string SYSeekView::timeDescriptionStringformatedFromSeconds(long seconds) {
    // For 3725 seconds the parts are 1, then 125 / 60 = 2, then 5, giving 01:02:05. Hours are
    // always shown, and from 100 on they take more than two digits.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

VXProgressView::VXProgressView(CGRect frame) : UIView(frame) {}

void VXProgressView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::colorWithRed(0xeb / 255.0, 0xec / 255.0, 0xed / 255.0, 0.5));
    // Keeps the line at the bottom edge of its parent and as wide as the parent grows.
    autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
    orangeView = make<UIView>(CGRectMake(0, 0, 0, frame().size.height));
    orangeView->setBackgroundColor(UIColor_VXCommon::vx_orange());
    orangeView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    addSubview(orangeView);
    setAlpha(0);
}

void VXProgressView::updateViewWithProgress(float progress) {
    // Expects a fraction, not a percentage: 0.25 on a width of 320 gives 80. The value is not
    // limited here, so the caller must keep it between 0 and 1.
    orangeView->setFrame(CGRectMake(0, 0, progress * frame().size.width, frame().size.height));
}
