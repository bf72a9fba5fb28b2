#include "platform/sdk/countdown/CountdownView.h"

#include <fmt/format.h>

#include "platform/uikit/text/UIFont.h"

void CountdownView::updateAppearance() {
    if (!label_) {
        label_ = make<UILabel>(bounds());
        label_->textAlignment = NSTextAlignmentCenter;
        label_->setFont(UIFont::boldSystemFontOfSize(72));
        label_->setBackgroundColor(UIColor::clearColor());
        addSubview(label_);
    }
    label_->textColor = countdownColor;
}

void CountdownView::start() {
    updateAppearance();
    if (timer_) timer_->invalidate();
    current_ = countdownFrom;
    label_->setText(fmt::format("{}", current_));
    Weak<CountdownView> weak = self<CountdownView>();
    timer_ = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->tick();
    });
}

void CountdownView::tick() {
    --current_;
    if (current_ > 0) return label_->setText(fmt::format("{}", current_));
    if (current_ == 0) return label_->setText(finishText);
    timer_->invalidate();
    timer_ = nullptr;
    auto me = self<CountdownView>();
    if (auto d = delegate.lock()) d->countdownFinished(me);
}
