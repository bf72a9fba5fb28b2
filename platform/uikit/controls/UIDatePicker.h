#pragma once
// A date wheel: a mode, the date shown, optional bounds the date is kept within, and
// UIControlEventValueChanged when the user turns it (not when code sets the date).

#include <optional>

#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/controls/UIControl.h"

typedef enum {
    UIDatePickerModeTime = 0,
    UIDatePickerModeDate = 1,
    UIDatePickerModeDateAndTime = 2,
    UIDatePickerModeCountDownTimer = 3,
} UIDatePickerMode;

class UIDatePicker : public UIControl {
public:
    // The platform's picker height.
    static constexpr CGFloat kHeight = 216;

    UIDatePicker();
    explicit UIDatePicker(CGRect frame);

    UIDatePickerMode datePickerMode = UIDatePickerModeDateAndTime;
    long minuteInterval = 1;
    double countDownDuration = 0;

    NSDate date() const { return date_; }
    void setDate(NSDate date) { setDate(date, false); }
    // Kept within the bounds.
    void setDate(NSDate date, bool animated);
    std::optional<NSDate> minimumDate() const { return minimumDate_; }
    void setMinimumDate(std::optional<NSDate> date);
    std::optional<NSDate> maximumDate() const { return maximumDate_; }
    void setMaximumDate(std::optional<NSDate> date);

    // The user turns the wheels to a date: kept within the bounds, then value changed.
    void userPickDate(NSDate date);

private:
    NSDate clamp(NSDate date) const;
    NSDate date_;
    std::optional<NSDate> minimumDate_, maximumDate_;
};
