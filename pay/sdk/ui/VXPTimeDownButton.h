#pragma once
// The button that asks for an SMS code and then counts down ("重新获取(Ns)", disabled) before it
// can be pressed again, restoring its title when the countdown ends.

#include <cstdint>

#include "foundation/base/VXCFTimer.h"
#include "platform/uikit/controls/UIButton.h"

class VXPTimeDownButtonDelegate {
public:
    virtual ~VXPTimeDownButtonDelegate() = default;
    virtual void timeChanged(int32_t seconds) { (void)seconds; }
    virtual void timeDownFinished() {}
};

class VXPTimeDownButton : public UIButton {
public:
    using UIButton::UIButton;
    ~VXPTimeDownButton() override;

    int32_t time = 0;
    int32_t timeval = 60;
    Weak<VXPTimeDownButtonDelegate> delegate;

    // Keeps the title as the one to restore (a disabled-state title does not replace a kept one).
    void setTitle(const std::optional<std::string>& title, UIControlState state);
    void startTimeDown();

private:
    void tick();
    void showRemaining();
    std::optional<std::string> sourceTitle_;
    Ref<VXCFTimer> timer_;
};
