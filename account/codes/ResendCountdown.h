#pragma once
// The resend countdown of the two-step pages: 60 seconds on the button's disabled title, one
// tick a second down to 1, then the button back with its normal title. The timer holds the
// button's page weakly through the button alone.
#include <functional>
#include <string>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controls/UIButton.h"

class ResendCountdown : public NSObject {
public:
    // `startTitle` shows 60 when the countdown starts, `tickTitle` each later second, both
    // formats with one "%d"; `doneTitle` is the normal title the button gets back.
    ResendCountdown(Ref<UIButton> button, std::string startTitle, std::string tickTitle, std::string doneTitle);
    ~ResendCountdown() override;

    void start();
    void stop();
    bool isRunning() const { return timer_ && timer_->isValid(); }
    int32_t seconds() const { return seconds_; }
    // The last count shown before the button comes back: 1 on the sign-in pages, 0 on the
    // wallet's, whose button returns 61 seconds after the start.
    int32_t lastShown = 1;
    // Runs when the countdown has given the button back.
    std::function<void()> finished;

private:
    void tick();
    static std::string format(const std::string& pattern, int32_t value);
    Weak<UIButton> button_;
    std::string startTitle_, tickTitle_, doneTitle_;
    Ref<NSTimer> timer_;
    int32_t seconds_ = 60;
};
