#pragma once
// The bar above the week table: the shown week ("本周" or its Sunday's month over "d~d") and the
// titles of the three day parts.

#include <optional>

#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"

class WeekHeaderView : public UIControl {
public:
    using UIControl::UIControl;
    void didInit() override;
    void layoutSubviews() override;

    std::optional<NSDate> date;
    void setDate(const std::optional<NSDate>& date);
    Ref<UIButton> weekButton;
    std::vector<Ref<UIButton>> titleButtons;

    // The week label of the week holding `day`, shifted by `weeks`: ("本周" or the Sunday's
    // month, "sunday~saturday").
    static std::pair<std::string, std::string> weekText(const NSDate& day, long weeks);

private:
    std::vector<Ref<UIView>> lines_;
};
