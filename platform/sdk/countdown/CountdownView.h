#pragma once
// The countdown-view package: a big number counting down once a second from its start value
// to 1, then its finish text for one more second, after which it tells its delegate.

#include <string>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/text/UILabel.h"

class CountdownView;

class CountdownViewDelegate {
public:
    virtual ~CountdownViewDelegate() = default;
    virtual void countdownFinished(const Ref<CountdownView>& view) = 0;
};

class CountdownView : public UIView {
public:
    using UIView::UIView;

    long countdownFrom = 3;
    Ref<UIColor> countdownColor = UIColor::blackColor();
    std::string finishText = "Go";
    std::weak_ptr<CountdownViewDelegate> delegate;

    // Applies the colour to the number label (and makes it on first use).
    void updateAppearance();
    // Shows the start value and counts; a second start begins again.
    void start();
    Ref<UILabel> countdownLabel() const { return label_; }
    bool isRunning() const { return timer_ != nullptr; }

private:
    void tick();
    Ref<UILabel> label_;
    Ref<NSTimer> timer_;
    long current_ = 0;
};
