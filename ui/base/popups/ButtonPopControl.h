#pragma once
// A tip bubble pointing down at a button: a translucent blue rounded box with up to two lines
// of text, faded in over the button and out again after a few seconds. It keeps inside the
// button's container, moving its arrow the other way so that it still points at the button.

#include <string>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class ButtonPopControl : public UIControl {
public:
    explicit ButtonPopControl(CGRect frame);

    // Made on first use.
    Ref<UIImageView> backgroudView();
    Ref<UILabel> titleLabel();

    const std::string& title() const { return title_; }
    void setTitle(const std::optional<std::string>& title);
    CGPoint offset() const { return offset_; }
    void setOffset(CGPoint offset);
    // The arrow's shift from the middle of the bottom edge, as last drawn.
    CGFloat arrowShift() const { return arrowShift_; }

    void showInView(const Ref<UIView>& button);
    void showInView(const Ref<UIView>& button, unsigned long seconds);
    void reSetSize(const Ref<UIView>& button);
    void showAniamtionDelay(unsigned long seconds);
    // Cancels a pending fade-out and fades out now; the bubble stays in its superview.
    void hideAnimation();

    void didInit() override;

private:
    CGRect firstBounds_;
    Ref<UIImageView> backgroudView_;
    Ref<UILabel> titleLabel_;
    std::string title_;
    CGPoint offset_;
    CGFloat arrowShift_ = 0;
};
