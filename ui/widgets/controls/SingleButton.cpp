/*
 * Combines a label and an inner button, used only to draw the check mark, into one tappable
 * control. The selected state lives in the control and is copied to the inner button by both a tap
 * and setSingleButtonSelected. Title, alignment and icon size changes only request a layout, and
 * layoutSubviews then computes both frames.
 */
#include "ui/widgets/controls/SingleButton.h"

#include <algorithm>

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

SingleButton::SingleButton(CGRect frame) : UIControl(frame) {}

void SingleButton::didInit() {
    UIControl::didInit();
    setUpView();
}

void SingleButton::setUpView() {
    const CGFloat H = bounds().size.height;
    titleLable_ = make<UILabel>(CGRect{0, 0, 60, H});
    titleLable_->textColor = UIColor_VXCommon::vx_grey_500();
    titleLable_->setFont(UIFont::systemFontOfSize(14));
    addSubview(titleLable_);
    checkButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
    checkButton_->setFrame(CGRect{CGRectGetMaxX(titleLable_->frame()) + 2, (H - selectIconSize_.height) / 2,
                                  selectIconSize_.width, selectIconSize_.height});
    // Touches must reach the control, whose action flips the state; otherwise the inner button
    // would take taps on the mark.
    checkButton_->userInteractionEnabled = false;
    addSubview(checkButton_);
    // Registered first, so the users' own actions for the event see the flipped state.
    addTarget(self<SingleButton>(), &SingleButton::selectBtnAction, UIControlEventTouchUpInside, "selectBtnAction:");
}

void SingleButton::selectBtnAction() {
    setSelected(!isSelected());
    checkButton_->setSelected(isSelected());
}

void SingleButton::setTitle(const std::string& title) {
    titleLable_->setText(title);
    setNeedsLayout();
}

void SingleButton::setImage(const Ref<UIImage>& image, UIControlState state) { checkButton_->setImage(image, state); }

void SingleButton::setAlignment(unsigned long alignment) {
    alignment_ = alignment;
    setNeedsLayout();
}

void SingleButton::setSelectIconSize(CGSize size) {
    selectIconSize_ = size;
    setNeedsLayout();
}

// Sets both flags together, since the check image follows the inner button's state and not the
// control's.
void SingleButton::setSingleButtonSelected(bool selected) {
    setSelected(selected);
    checkButton_->setSelected(selected);
}

void SingleButton::layoutSubviews() {
    UIControl::layoutSubviews();
    // The minimum keeps room for a short or empty title; the fill case ignores this width.
    const CGFloat t = std::max<CGFloat>(UILabel_utils::labelLength(titleLable_), kMinimumTitleWidth);
    const CGFloat w = selectIconSize_.width, h = selectIconSize_.height;
    const CGFloat W = bounds().size.width, H = bounds().size.height;
    CGRect title;
    CGFloat gap = 10;
    // With W = 200, an 18-point icon and t = 50, the title starts at 0, 61 or 122 for left, centre
    // and right, and the icon follows 10 points after it. Fill gives a title 180 wide with the
    // icon directly behind it. Any other value leaves the frames as they were.
    switch (alignment_) {
        case kAlignmentLeft: title = CGRect{0, 0, t, H}; break;
        case kAlignmentCenter: title = CGRect{(W - t - w - 10) / 2, 0, t, H}; break;
        case kAlignmentRight: title = CGRect{W - w - 10 - t, 0, t, H}; break;
        case kAlignmentFill:
            title = CGRect{0, 0, W - w - 2, H};
            gap = 0;
            break;
        default: return;
    }
    titleLable_->setFrame(title);
    checkButton_->setFrame(CGRect{CGRectGetMaxX(title) + gap, (H - h) / 2, w, h});
}
