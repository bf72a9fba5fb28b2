#include "media/Voice/DXRecordView.h"

#include <random>

#include <fmt/core.h>

#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

void DXRecordView::didInit() {
    UIView::didInit();
    jitter = [] {
        static thread_local std::mt19937 rng{std::random_device{}()};
        return int(rng() % 10);
    };
    setBackgroundColor(UIColor::colorWithWhite(1, 0.8));
    CGFloat w = bounds().size.width;
    auto container = make<UIView>(CGRect{{0, (bounds().size.height - w) / 2}, {w, w}});
    container->setBackgroundColor(UIColor::clearColor());
    addSubview(container);
    swipAnimationView = make<UIImageView>(CGRect{{(w - 120) / 2, (w - 120) / 2}, {120, 120}});
    swipAnimationView->layer()->cornerRadius = w / 2;
    swipAnimationView->setBackgroundColor(UIColor::colorWithRed(253 / 255.0, 140 / 255.0, 0, 0.3));
    container->addSubview(swipAnimationView);
    recordAnimationView = make<UIImageView>(CGRect{{(w - 120) / 2, (w - 120) / 2}, {120, 120}});
    recordAnimationView->setImage(UIImage::imageNamed("ic_big_speech_y"));
    container->addSubview(recordAnimationView);
    textLabel = make<UILabel>(CGRect{{5, 120 - 30}, {110, 25}});
    textLabel->textAlignment = NSTextAlignmentCenter;
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->textColor = UIColor::blackColor();
    textLabel->setFont(UIFont::systemFontOfSize(13));
    recordAnimationView->addSubview(textLabel);
}

DXRecordView::~DXRecordView() { stopTimers(); }

int DXRecordView::haloSide(double level, int jitter) { return int(level * 150 + 170 + jitter - 5); }

void DXRecordView::recordButtonTouchDown() {
    ss = 0;
    textLabel->setText("0\"");
    textLabel->setHidden(false);
    recordAnimationView->setImage(UIImage::imageNamed("ic_big_speech_y"));
    stopTimers();
    // The timers hold the view while they run, as a touch down is always matched by a touch up.
    auto keep = self<DXRecordView>();
    timer_ = NSTimer::scheduledTimerWithTimeInterval(0.05, true, [keep](const Ref<NSTimer>&) { keep->setVoiceImage(); });
    ssTimer_ = NSTimer::scheduledTimerWithTimeInterval(1, true, [keep](const Ref<NSTimer>&) { keep->setTime(); });
}

void DXRecordView::recordButtonDragInside() {
    textLabel->setHidden(false);
    recordAnimationView->setImage(UIImage::imageNamed("ic_big_speech_y"));
}

void DXRecordView::recordButtonDragOutside() {
    textLabel->setHidden(true);
    recordAnimationView->setImage(UIImage::imageNamed("ic_big_delete_or"));
}

void DXRecordView::setTime() {
    ++ss;
    textLabel->setText(fmt::format("{}\"", ss));
}

void DXRecordView::setVoiceImage() {
    int side = haloSide(level(), jitter ? jitter() : 0);
    auto halo = swipAnimationView;
    UIView::animateWithDuration(0.05, [halo, side] {
        CGRect b = halo->bounds();
        b.size = {double(side), double(side)};
        halo->setBounds(b);
    });
    halo->layer()->cornerRadius = halo->bounds().size.width / 2;
}

void DXRecordView::stopTimers() {
    if (timer_) timer_->invalidate();
    if (ssTimer_) ssTimer_->invalidate();
    timer_ = nullptr;
    ssTimer_ = nullptr;
}

double VXAnswerRecordView::level() {
    auto recorder = std::dynamic_pointer_cast<VXAudioBufferRecorder>(audioResource.lock());
    return recorder ? recorder->audioMeter() : 0;
}
