#pragma once
// A titled row of the basic-info block with an arrow; grey while pressed.

#include <string>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/text/UILabel.h"

class TeacherDetailEssentialInfoViewCell : public UIControl {
public:
    TeacherDetailEssentialInfoViewCell(CGRect frame, std::string title) : UIControl(frame), title(std::move(title)) {}
    void didInit() override;
    std::string title;
    Ref<UILabel> titleLabel;
    void setHighlighted(bool highlighted) override;
};
