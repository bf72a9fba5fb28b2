/*
 * Fits a tip bubble to its title, places it over a button, draws its arrow and fades it in and
 * later out. showInView sets the order: reSetSize, then adding to the button's superview, then
 * showAniamtionDelay. The title and offset have to be set before it, because size, position and
 * arrow are worked out in reSetSize. hideAnimation ends the cycle, whether the timer or a caller
 * runs it.
 */
#include "ui/base/popups/ButtonPopControl.h"

#include <cmath>

#include "platform/uikit/text/UIFont.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
constexpr const char* kHideSelector = "hideAnimation";
}

ButtonPopControl::ButtonPopControl(CGRect frame) : UIControl(frame), firstBounds_({{0, 0}, frame.size}) {}

void ButtonPopControl::didInit() {
    UIControl::didInit();
    backgroudView();
    titleLabel();
}

Ref<UIImageView> ButtonPopControl::backgroudView() {
    if (!backgroudView_) {
        backgroudView_ = make<UIImageView>(bounds());
        backgroudView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        addSubview(backgroudView_);
    }
    return backgroudView_;
}

Ref<UILabel> ButtonPopControl::titleLabel() {
    if (!titleLabel_) {
        CGRect b = firstBounds_;
        // The insets are 10 at the left, right and top and 15 at the bottom, where the arrow is. A
        // frame of 100 by 60 gives a label of 80 by 35, and the autoresizing mask lets it follow
        // later changes of size.
        titleLabel_ = make<UILabel>(CGRect{b.origin.x + 10, b.origin.y + 10, b.size.width - 20, b.size.height - 25});
        titleLabel_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        titleLabel_->setBackgroundColor(UIColor::clearColor());
        titleLabel_->textAlignment = NSTextAlignmentCenter;
        titleLabel_->setNumberOfLines(2);
        titleLabel_->textColor = UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
        titleLabel_->setFont(UIFont::systemFontOfSize(14));
        addSubview(titleLabel_);
    }
    return titleLabel_;
}

void ButtonPopControl::setTitle(const std::optional<std::string>& title) {
    // No value keeps the present title, while an empty string replaces it.
    if (!title) return;
    title_ = *title;
    titleLabel()->setText(title_);
}

void ButtonPopControl::setOffset(CGPoint offset) {
    offset_ = offset;
    setNeedsLayout();
}

void ButtonPopControl::showInView(const Ref<UIView>& button) { showInView(button, 3); }

void ButtonPopControl::showInView(const Ref<UIView>& button, unsigned long seconds) {
    // The bubble becomes a sibling of the button, since the button's centre is expressed in its
    // superview's coordinates.
    if (!button || !button->superview()) return;
    reSetSize(button);
    button->superview()->addSubview(self<UIView>());
    showAniamtionDelay(seconds);
}

void ButtonPopControl::reSetSize(const Ref<UIView>& button) {
    CGSize text = WidgetKit::stringSize(titleLabel()->text(), UIFont::systemFontOfSize(14), {230, 1e6});
    CGRect f = frame();
    // Adds the label's side insets to the measured text and rounds up to whole points: a text of
    // 100.3 by 17 gives 121 by 42.
    f.size = {std::ceil(float(text.width + 20)), std::ceil(float(text.height + 25))};
    setFrame(f);
    CGPoint c = button->center();
    // Centred on the button without the offset first, because the right-edge check below reads the
    // frame's x from this position.
    setCenter(c);
    CGFloat w = f.size.width;
    CGFloat ox = offset_.x, oy = offset_.y;
    auto container = button->superview();
    CGFloat containerRight = container ? container->frame().origin.x + container->frame().size.width : 0;
    // Too far left: with no offset, a width of 120 and a centre at 40, ox becomes -20 - 10 = -30.
    // The centre moves to 70, which leaves 10 free at the left, and the arrow shifts by -30, back
    // to 40.
    if (w / 2 > c.x) {
        ox = ox - (w / 2 - c.x) - 10;
        setCenter({c.x - ox, c.y + oy});
        arrowShift_ = ox;
    } else if (container && frame().origin.x + w > containerRight) {
        ox = ox + (frame().origin.x + w - containerRight) + 10;
        setCenter({c.x - ox, c.y + oy});
        arrowShift_ = ox;
    } else {
        // With room on both sides the offset moves the bubble and the arrow shifts the opposite
        // way: an offset of 15 draws the arrow at -15.
        setCenter({c.x + ox, c.y + oy});
        arrowShift_ = -ox;
    }
    offset_.x = ox;
    backgroudView()->setImage(UIImage_utils::arrowPopBgImage(nullptr, frame().size,
                                                             UIColor_VXCommon::vx_blue()->colorWithAlphaComponent(0.8), 2,
                                                             {16, 8}, UIImage_utils::kPopEdgeBottom, arrowShift_));
}

void ButtonPopControl::showAniamtionDelay(unsigned long seconds) {
    setAlpha(0);
    setTransform(CGAffineTransformMakeTranslation(0, 10));
    auto me = self<ButtonPopControl>();
    UIView::animateWithDuration(0.5, [me] {
        me->setTransform(CGAffineTransformMakeTranslation(0, 0));
        me->setAlpha(1);
    });
    // The delay counts from the start of the fade-in, so 3 seconds include the half second of
    // fading in.
    performSelector(kHideSelector, double(seconds), [me] { me->hideAnimation(); });
}

void ButtonPopControl::hideAnimation() {
    NSObject::cancelPreviousPerformRequestsWithTarget(this, kHideSelector);
    auto me = self<ButtonPopControl>();
    UIView::animateWithDuration(0.5, [me] { me->setAlpha(0); });
}
