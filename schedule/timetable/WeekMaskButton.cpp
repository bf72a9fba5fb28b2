/*
 * Darkens the button from the start of a touch until shortly after it ends or is cancelled, using
 * a view kept above the other content.
 */
#include "schedule/timetable/WeekMaskButton.h"

#include "platform/foundation/threads/Dispatch.h"

void WeekMaskButton::didInit() {
    UIButton::didInit();
    maskLayer = make<UIView>(bounds());
    // Touches must pass through the mask, which covers the whole button.
    maskLayer->userInteractionEnabled = false;
    maskLayer->setBackgroundColor(UIColor::clearColor());
    addSubview(maskLayer);
}

void WeekMaskButton::layoutSubviews() {
    UIButton::layoutSubviews();
    maskLayer->setFrame(bounds());
    bringSubviewToFront(maskLayer);
}

bool WeekMaskButton::beginTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) {
    maskLayer->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    UIButton::beginTrackingWithTouch(touch, event);
    // Tracking continues whatever the base class answers, so that an end or cancel call follows
    // and clears the mask.
    return true;
}

void WeekMaskButton::endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) {
    UIButton::endTrackingWithTouch(touch, event);
    clearMaskLater();
}

void WeekMaskButton::cancelTrackingWithEvent(const Ref<UIEvent>& event) {
    UIButton::cancelTrackingWithEvent(event);
    clearMaskLater();
}

void WeekMaskButton::clearMaskLater() {
    Weak<WeekMaskButton> weak = self<WeekMaskButton>();
    // The product comes before the division, giving 150,000,000 ns or 0.15 s; 15 / 100 alone would
    // be 0 in integers.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC * 15 / 100), dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->maskLayer->setBackgroundColor(UIColor::clearColor());
    });
}
