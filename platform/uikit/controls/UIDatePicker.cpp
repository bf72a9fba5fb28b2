/*
 * Keeps one date inside two optional bounds: every path that stores a date after construction runs
 * it through clamp, and only a pick by the user then sends the value-changed event.
 */
#include "platform/uikit/controls/UIDatePicker.h"

UIDatePicker::UIDatePicker() : UIDatePicker(CGRectMake(0, 0, 320, kHeight)) {}
UIDatePicker::UIDatePicker(CGRect frame) : UIControl(frame), date_(NSDate::date()) {}

// The maximum is applied last, so it wins if the bounds cross: minimum 100, maximum 50 and date 70
// give 50.
NSDate UIDatePicker::clamp(NSDate date) const {
    if (minimumDate_ && date.timeIntervalSince1970() < minimumDate_->timeIntervalSince1970()) date = *minimumDate_;
    if (maximumDate_ && date.timeIntervalSince1970() > maximumDate_->timeIntervalSince1970()) date = *maximumDate_;
    return date;
}

void UIDatePicker::setDate(NSDate date, bool animated) {
    (void)animated;
    date_ = clamp(date);
}

void UIDatePicker::setMinimumDate(std::optional<NSDate> date) {
    minimumDate_ = date;
    date_ = clamp(date_);
}

void UIDatePicker::setMaximumDate(std::optional<NSDate> date) {
    maximumDate_ = date;
    date_ = clamp(date_);
}

void UIDatePicker::userPickDate(NSDate date) {
    date_ = clamp(date);
    sendActionsForControlEvents(UIControlEventValueChanged);
}
