#pragma once
// A check box with its title in front of the check mark. A tap flips the control's selected
// state (the check state) before the actions users registered for touch-up-inside run; no
// further event is sent.
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/text/UILabel.h"

class SingleButton : public UIControl {
public:
    // 0 left, 1 centre, 2 right, 3 the title fills the width before the icon.
    enum : unsigned long { kAlignmentLeft = 0, kAlignmentCenter = 1, kAlignmentRight = 2, kAlignmentFill = 3 };
    static constexpr CGFloat kMinimumTitleWidth = 40;

    explicit SingleButton(CGRect frame = CGRectZero);
    void didInit() override;

    const Ref<UILabel>& titleLable() const { return titleLable_; }
    const Ref<UIButton>& checkButton() const { return checkButton_; }
    void setTitle(const std::string& title);
    // The check images: one for the normal state, one for the selected state.
    void setImage(const Ref<UIImage>& image, UIControlState state);
    unsigned long alignment() const { return alignment_; }
    void setAlignment(unsigned long alignment);
    CGSize selectIconSize() const { return selectIconSize_; }
    void setSelectIconSize(CGSize size);
    // No event.
    void setSingleButtonSelected(bool selected);

    void layoutSubviews() override;

private:
    void setUpView();
    void selectBtnAction();

    Ref<UILabel> titleLable_;
    Ref<UIButton> checkButton_;
    CGSize selectIconSize_{18, 18};
    unsigned long alignment_ = kAlignmentLeft;
};
