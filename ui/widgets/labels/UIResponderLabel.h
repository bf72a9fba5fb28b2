#pragma once
// A label that can become first responder, so that a copy menu can be shown on it.

#include "platform/uikit/text/UILabel.h"

class UIResponderLabel : public UILabel {
public:
    using UILabel::UILabel;
    bool canBecomeFirstResponder() const override { return true; }
    bool canResignFirstResponder() const override { return true; }
};
