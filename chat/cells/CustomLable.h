#pragma once
// One piece of a notification's markup: grey 12-point text, a link piece blue and tappable.
// A touch that began on it and ends within 10 points of its bounds hands it to its delegate.

#include <optional>
#include <string>

#include "platform/uikit/text/UILabel.h"

class CustomLable;

class CustomLableDelegate {
public:
    virtual ~CustomLableDelegate() = default;
    virtual void userHitHrefLink(const Ref<CustomLable>& label) = 0;
};

class CustomLable : public UILabel {
public:
    static constexpr CGFloat kTouchSlop = 10;
    void didInit() override;

    std::optional<std::string> href;
    Weak<CustomLableDelegate> deleagate;

    void addHrefLink(const std::string& link);
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
};
