#pragma once
// A course-kind segment of the teacher's evaluation header: the button's own title, and an
// orange underline shown while selected. Its text and count labels are laid out and coloured
// when a caller supplies them; none does today.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"

class commentTypeBtn : public UIButton {
public:
    using UIButton::UIButton;
    void didInit() override;
    Ref<UILabel> textLabel, numLabel;
    void setFrame(CGRect frame) override;
    void setSelected(bool selected) override;

private:
    Ref<UILabel> underline_;
};
