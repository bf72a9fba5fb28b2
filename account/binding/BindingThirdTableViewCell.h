#pragma once
// A row of the social binding page: the platform's icon, its state and one button that binds
// or unbinds (tag 8840 + row).
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class BindingThirdTableViewCell;

class BindingThirdDelegate {
public:
    virtual ~BindingThirdDelegate() = default;
    virtual void bindingThird_andIndex(const Ref<BindingThirdTableViewCell>& cell, long tag) = 0;
    virtual void cancelBindingThird_andIndex(const Ref<BindingThirdTableViewCell>& cell, long tag) = 0;
};

class BindingThirdTableViewCell : public BaseTableViewCell {
public:
    static constexpr long kTagBase = 8840;
    using BaseTableViewCell::BaseTableViewCell;
    // A value of "sns_list" that says bound: true, or a number (or numeric text) other than 0.
    static bool isBoundValue(const Json& value);

    Weak<BindingThirdDelegate> delegate;
    Ref<UIView> allView, lineView;
    Ref<UIImageView> iconImageView;
    Ref<UILabel> tetLabel;
    Ref<UIButton> bindingButton;
    bool isBinding = false;

    void setUpView() override;
    void setData(const Ref<UIImage>& noBindingPicture, const Ref<UIImage>& bindingPicture, long row, bool isBindingSns);
    void layoutSubviews() override;
    void binding(const Ref<UIButton>& sender);
    void cancelBinding(const Ref<UIButton>& sender);
};
