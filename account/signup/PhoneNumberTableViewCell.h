#pragma once
// A row of the calling-code list: name, code, the tick of the chosen row and a hairline.

#include "account/signup/CountryMobileModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class PhoneNumberTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<UILabel> nameLabel, phoneNumberLabel, lineLabel;
    Ref<UIImageView> selectedImageView;
    const Ref<CountryMobileModel>& data() const { return data_; }
    void setData(const Ref<CountryMobileModel>& data);

    void setUpView() override;
    void setSelected(bool selected, bool animated) override;

private:
    void layoutSubview();
    Ref<CountryMobileModel> data_;
};
