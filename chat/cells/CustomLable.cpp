/*
 * Styles a label as plain text until addHrefLink makes it a link, then reports finished touches to
 * a weakly held delegate.
 */
#include "chat/cells/CustomLable.h"

#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/events/UITouch.h"

void CustomLable::didInit() {
    UILabel::didInit();
    setFont(UIFont::systemFontOfSize(12));
    textAlignment = NSTextAlignmentCenter;
    setBackgroundColor(UIColor::clearColor());
    textColor = UIColor_Util::colorWithHexString("#9d9e9e");
    setNumberOfLines(1);
    lineBreakMode = NSLineBreakByClipping;
    // Plain pieces take no touches; addHrefLink switches them on.
    userInteractionEnabled = false;
}

void CustomLable::addHrefLink(const std::string& link) {
    href = link;
    textColor = UIColor_Util::colorWithHexString("#3fa5f2");
    userInteractionEnabled = true;
}

void CustomLable::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty() || !href) return;
    auto me = self<CustomLable>();
    const CGPoint at = touches.front()->locationInView(me);
    // A negative inset enlarges the bounds: a touch ending at x = -8 counts, one at -12 does not.
    if (!CGRectContainsPoint(CGRectInset(bounds(), -kTouchSlop, -kTouchSlop), at)) return;
    if (auto delegate = deleagate.lock()) delegate->userHitHrefLink(me);
}
