#pragma once
// An icon-and-name button with a number badge after the name: hidden below 1, a circle up
// to 9, wider from 100 on, and the cap followed by "+" above maxNumber.

#include "platform/uikit/controls/UIButton.h"
#include "ui/widgets/AsynImageView.h"

class TapBtn : public UIButton {
public:
    using UIButton::UIButton;
    void didInit() override;

    long number() const { return number_; }
    // Stores the number and asks for layout.
    void setNumber(long number);
    long maxNumber() const { return maxNumber_; }
    // Stored for the next layout.
    void setMaxNumber(long cap) { maxNumber_ = cap; }

    // The owner sets the icon (a picture by address loads through the remote image view) and
    // the name.
    Ref<AsynImageView> iconImageView;
    Ref<UILabel> nameLabel;
    const Ref<UILabel>& badgeLabel() const { return badge_; }

    void layoutSubviews() override;

private:
    long number_ = 0;
    long maxNumber_ = 99;
    Ref<UILabel> badge_;
};
