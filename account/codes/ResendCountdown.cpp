/*
 * Keeps a button disabled while a one-second timer counts down in its disabled title, then enables
 * it again. With lastShown at 1, start() shows 60, the 59th tick shows 1 and the 60th gives the
 * button back.
 */
#include "account/codes/ResendCountdown.h"

ResendCountdown::ResendCountdown(Ref<UIButton> button, std::string startTitle, std::string tickTitle, std::string doneTitle)
    : button_(button),
      startTitle_(std::move(startTitle)),
      tickTitle_(std::move(tickTitle)),
      doneTitle_(std::move(doneTitle)) {}

ResendCountdown::~ResendCountdown() { stop(); }

std::string ResendCountdown::format(const std::string& pattern, int32_t value) {
    std::string out = pattern;
    auto at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(value));
    return out;
}

void ResendCountdown::start() {
    // A restart ends the earlier timer first; otherwise two timers would count the same seconds
    // down.
    stop();
    seconds_ = 60;
    if (auto button = button_.lock()) {
        button->setEnabled(false);
        button->setTitle(format(startTitle_, seconds_), UIControlStateDisabled);
    }
    Weak<ResendCountdown> weak = self<ResendCountdown>();
    // The timer holds the countdown weakly and ends itself if the countdown is gone.
    timer_ = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [weak](const Ref<NSTimer>& t) {
        if (auto countdown = weak.lock()) countdown->tick();
        else t->invalidate();
    });
}

void ResendCountdown::stop() {
    if (timer_) timer_->invalidate();
    timer_ = nullptr;
}

void ResendCountdown::tick() {
    auto button = button_.lock();
    if (seconds_ > lastShown) {
        --seconds_;
        if (button) button->setTitle(format(tickTitle_, seconds_), UIControlStateDisabled);
        return;
    }
    if (button) {
        button->setTitle(format(tickTitle_, 60), UIControlStateDisabled);
        button->setEnabled(true);
        button->setTitle(doneTitle_, UIControlStateNormal);
    }
    seconds_ = 60;
    // The timer is stopped before the closure runs, so the closure may call start() again without
    // its new timer being cancelled here.
    stop();
    if (finished) finished();
}
