#pragma once
// One bank of the withdrawal bank choice: logo, name, a grey arrow and a bottom line.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"
#include "wallet/bindcard/BankListModel.h"

class BankListTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<UIImageView> iconImageView;
    Ref<UILabel> bankNameLabel;
    Ref<UIImageView> nextImageView;
    Ref<UIView> lineView;

    const Ref<BankListModel>& data() const { return data_; }
    // No model changes nothing.
    void setData(const Ref<BankListModel>& data);

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<BankListModel> data_;
};
