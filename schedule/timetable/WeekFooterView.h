#pragma once
// The bar below the week table: the week after the shown one and "回到本周", which sets the
// shared current date to now.

#include <optional>

#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"

class WeekFooterView : public UIControl {
public:
    using UIControl::UIControl;
    void didInit() override;
    void layoutSubviews() override;

    std::optional<NSDate> date;
    void setDate(const std::optional<NSDate>& date);
    Ref<UIButton> weekButton, todayButton;
    void todayBtnAction();

private:
    Ref<UIView> topLine_, weekLine_;
};
