#pragma once
// An overlay that dims a screen and shows a speech-bubble panel with the caller's view; any
// touch that reaches the overlay closes it and runs the dismiss closure.

#include <functional>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/controllers/UIViewController.h"

class PaopaoView : public UIView {
public:
    static constexpr CGFloat kBubbleWidth = 138;
    static constexpr CGFloat kBubbleHeight = 188;

    // The bubble's top edge centred on the target's view, at its top.
    PaopaoView(const Ref<UIViewController>& target, std::function<void()> dismissBlock);
    // `position` is the middle of the bubble's top edge.
    PaopaoView(const Ref<UIViewController>& target, CGPoint position, std::function<void()> dismissBlock);
    void didInit() override;

    Ref<UIViewController> target;
    std::function<void()> disBlock;
    const Ref<UIView>& contentView() const { return contentView_; }
    void setContentView(const Ref<UIView>& view);
    const Ref<UIImageView>& bubble() const { return bubble_; }

    void show();
    void dismiss();
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    static CGPoint topMiddle(const Ref<UIViewController>& target);
    CGPoint position_;
    Ref<UIView> contentView_;
    Ref<UIImageView> bubble_;
};
