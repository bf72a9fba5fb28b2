#pragma once
// A row of the credit history: the description and time at the left, the change at the right in
// green for the earning types and orange for every other.

#include "me/credits/CreditIntegralModel.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class CreditTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    long creditType = 250;
    Ref<UILabel> styleLabel;
    Ref<UILabel> dateLabel;
    Ref<UILabel> creditLabel;
    Ref<UIView> lineView;

    Ref<CreditIntegralModel> data() const { return data_; }
    void setData(const Ref<CreditIntegralModel>& data);
    // The record's type as the row colours it: the known types as they are, any other 250.
    static long creditTypeOf(const std::optional<std::string>& opType);
    void setTheStyleLabel();

    void setUpView() override;
    void layoutSubviews() override;

private:
    void setTheViewWithData();
    Ref<CreditIntegralModel> data_;
};
