#pragma once
// An option button of the advanced filter panel: a thin grey frame that turns orange with the
// title when selected; a long title widens it to 70.

#include "platform/uikit/controls/UIButton.h"

class HighFilterButton : public UIButton {
public:
    static constexpr CGFloat kWidth = 60, kWideWidth = 70, kHeight = 27;
    explicit HighFilterButton(CGRect frame) : UIButton(frame) {}
    void didInit() override;

    void setSelected(bool selected) override;
    void setTitle(const std::string& title);
};
