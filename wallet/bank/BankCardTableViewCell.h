#pragma once
// One bank of the quick-pay bank list: its logo and its name.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"
#include "wallet/bank/bankCardInfoModel.h"

class BankCardTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<UIImageView> iconView;
    Ref<UILabel> nameLabel;

    const Ref<bankCardInfoModel>& data() const { return data_; }
    // No model changes nothing.
    void setData(const Ref<bankCardInfoModel>& data);

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<bankCardInfoModel> data_;
    Ref<UIView> separator_;
    std::string loadedIcon_;  // a layout pass loads the logo again only for another address
};
