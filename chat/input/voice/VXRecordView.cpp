/*
 * Draws the state of a voice recording and animates it from a repeating timer. Touch down resets
 * the display and starts the timer, each tick updates the time, the ring and later the countdown,
 * and either kind of touch up stops it. Dragging in or out only swaps the hint and the picture,
 * while the timer runs on. Nothing is recorded here; the sound level is asked of the delegate.
 */
#include "chat/input/voice/VXRecordView.h"

#include <algorithm>
#include <fmt/format.h>

#include "foundation/common/UIColor+Util.h"

namespace {
// Cuts off the fraction, so 7.8 seconds read as 7.
std::string secondsText(double seconds) { return fmt::format("{}\"", static_cast<unsigned long>(seconds)); }
}  // namespace

// The run loop keeps a scheduled repeating timer alive by itself, so releasing the view's
// reference would not stop the ticks.
VXRecordView::~VXRecordView() { stopTimer(); }

void VXRecordView::didInit() {
    UIView::didInit();
    const CGFloat w = frame().size.width, h = frame().size.height;
    // The bottom 45 points stay free for the hint, which starts at h - 35, ten points below this
    // area.
    recordView = make<UIView>(CGRect{22, 0, w - 45, h - 45});
    recordView->setBackgroundColor(UIColor::clearColor());
    addSubview(recordView);
    const CGSize area = recordView->frame().size;
    roundView = make<UIView>(CGRect{0, 0, area.width, area.height});
    roundView->setBackgroundColor(UIColor_Util::colorWithHexString("#ffcc80"));
    roundView->layer()->cornerRadius = area.height / 2;
    recordView->addSubview(roundView);
    // The white face sits 30 points inside the ring, the same 30 that the level animation uses as
    // its largest inset.
    showView = make<UIView>(CGRect{30, 30, area.width - 60, area.height - 60});
    showView->setBackgroundColor(UIColor::whiteColor());
    showView->layer()->cornerRadius = showView->frame().size.height / 2;
    showView->setClipsToBounds(true);
    recordView->addSubview(showView);
    const CGSize face = showView->frame().size;
    recordAnimationView = make<UIImageView>(CGRect{0, 0, face.width, face.height});
    recordAnimationView->setImage(UIImage::imageNamed("ic_record_n"));
    showView->addSubview(recordAnimationView);
    tLable = make<UILabel>(CGRect{10, face.height - 30, face.width - 20, 25});
    tLable->textAlignment = NSTextAlignmentCenter;
    tLable->setBackgroundColor(UIColor::clearColor());
    tLable->setFont(UIFont::systemFontOfSize(12));
    tLable->textColor = UIColor_Util::colorWithHexString("#6d6e6e");
    tLable->setText(secondsText(0));
    recordAnimationView->addSubview(tLable);
    // Only prepared here; it joins the face when the countdown begins.
    countdownLable = make<UILabel>(CGRect{0, (face.height - 50) / 2, face.width, 50});
    countdownLable->textAlignment = NSTextAlignmentCenter;
    countdownLable->setBackgroundColor(UIColor::clearColor());
    countdownLable->setFont(UIFont::systemFontOfSize(50));
    countdownLable->textColor = UIColor::orangeColor();
    textLabel = make<UILabel>(CGRect{10, h - 35, w - 20, 25});
    textLabel->textAlignment = NSTextAlignmentCenter;
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->setFont(UIFont::systemFontOfSize(12));
    textLabel->textColor = UIColor_Util::colorWithHexString("#9d9e9e");
    textLabel->layer()->cornerRadius = 5;
    textLabel->setClipsToBounds(true);
    textLabel->setText(kSlideUpHint);
    addSubview(textLabel);
}

void VXRecordView::stopTimer() {
    if (timer) timer->invalidate();
    timer = nullptr;
}

// Undoes whatever the previous recording left behind: a countdown on the face, the animation
// picture taken off, or the time label removed by a drag outside.
void VXRecordView::recordButtonTouchDown() {
    textLabel->setText(kSlideUpHint);
    timelength = 0;
    ticks_ = 0;
    tLable->setText(secondsText(0));
    countdownLable->removeFromSuperview();
    showView->addSubview(recordAnimationView);
    recordAnimationView->addSubview(tLable);
    recordAnimationView->setImage(UIImage::imageNamed("ic_record_n"));
    // An earlier timer has to end first, or two would advance the same tick count.
    stopTimer();
    // The timer's block holds the view weakly, so that a running timer does not keep it alive.
    Weak<VXRecordView> weak = self<VXRecordView>();
    timer = NSTimer::scheduledTimerWithTimeInterval(kTick, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->setVoiceImage();
    });
}

void VXRecordView::recordButtonTouchUpInside() { stopTimer(); }
void VXRecordView::recordButtonTouchUpOutside() { stopTimer(); }

void VXRecordView::recordButtonDragOutside() {
    textLabel->setText(kLetGoHint);
    // Ticks still update the detached label's text, so it shows the current time when a drag
    // inside puts it back.
    tLable->removeFromSuperview();
    recordAnimationView->setImage(UIImage::imageNamed("ic_sound-record_n"));
}

void VXRecordView::recordButtonDragInside() {
    textLabel->setText(kSlideUpHint);
    recordAnimationView->addSubview(tLable);
    recordAnimationView->setImage(UIImage::imageNamed("ic_record_n"));
}

void VXRecordView::setVoiceImage() {
    // Counted in ticks, so that whole seconds and the 50-second mark do not drift.
    ++ticks_;
    timelength = static_cast<double>(ticks_) * kTick;
    // Integer division gives full seconds: 7 ticks are 1.4 seconds and count as 1.
    const unsigned long whole = static_cast<unsigned long>(ticks_ / kTicksPerSecond);
    tLable->setText(secondsText(static_cast<double>(whole)));
    double level = 0;
    if (auto source = delegate.lock()) level = std::clamp(source->getAudioMeter(), 0.0, 1.0);
    // Silence gives an inset of 30, which hides the ring behind the white face; level 0.5 gives
    // 15, and level 1 lets the ring fill the area. Without a delegate the level stays 0.
    const CGFloat inset = (1 - level) * 30;
    const CGSize area = recordView->frame().size;
    roundView->setFrame({inset, inset, area.width - 2 * inset, area.height - 2 * inset});
    roundView->layer()->cornerRadius = roundView->frame().size.height / 2;
    // First true at tick 251, or 50.2 seconds, when the label reads 60 - 50 = 10; at tick 255 it
    // changes to 9.
    if (ticks_ > 50 * kTicksPerSecond) {
        recordAnimationView->removeFromSuperview();
        countdownLable->setText(fmt::format("{}", 60 - whole));
        showView->addSubview(countdownLable);
    }
    recordView->setNeedsDisplay();
}
