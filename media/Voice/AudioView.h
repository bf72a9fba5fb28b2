#pragma once
// A talk button that tells its delegate when a touch on it ends or is cancelled.

#include "platform/uikit/controls/UIButton.h"

class AudioViewDelegate {
public:
    virtual ~AudioViewDelegate() = default;
    virtual void cancelAudio() {}
};

class AudioView : public UIButton {
public:
    using UIButton::UIButton;
    Weak<AudioViewDelegate> delegate;
    void setDelegate(const Weak<AudioViewDelegate>& d) { delegate = d; }

    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;
};
