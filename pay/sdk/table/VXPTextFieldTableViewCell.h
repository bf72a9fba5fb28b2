#pragma once
// A form row: a label or any view on the left, the text field filling the middle (right
// aligned), an optional view on the right.

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextField.h"

class VXPTextFieldTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<UIView> leftView() const { return leftView_; }
    void setLeftView(const Ref<UIView>& view);
    Ref<UIView> rightView() const { return rightView_; }
    void setRightView(const Ref<UIView>& view);
    // Made on first use; it becomes the left view.
    Ref<UILabel> leftLabel();
    Ref<UITextField> textField();

    void layoutSubviews() override;

private:
    Ref<UIView> leftView_, rightView_;
    Ref<UILabel> leftLabel_;
    Ref<UITextField> textField_;
};
