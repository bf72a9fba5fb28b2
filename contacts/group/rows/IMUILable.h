#pragma once
// A label that reports a touch ending on it, or within 10 points around it, to its delegate.

#include "platform/uikit/text/UILabel.h"

class IMUILable;

class IMUILableDelegate {
public:
    virtual ~IMUILableDelegate() = default;
    virtual void userHitLable(const Ref<IMUILable>& label) = 0;
};

class IMUILable : public UILabel {
public:
    using UILabel::UILabel;
    Weak<IMUILableDelegate> delegate;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
};
