#pragma once
// A coupon-shaped row: a white card with the amount or discount left of a dotted line and the
// rules, validity and state right of it; usable coupons in orange, the others in grey.

#include <string>
#include <vector>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"
#include "wallet/CouponModel.h"

class CouponTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "collectionIdentifer";
    static constexpr CGFloat kRowHeight = 100;
    using BaseTableViewCell::BaseTableViewCell;

    Ref<CouponModel> data() const { return data_; }
    void setData(const Ref<CouponModel>& data);

    // The price text of a coupon (also for its tests): the words and the size of the figure.
    static Ref<NSAttributedString> priceText(const Ref<CouponModel>& coupon);

    Ref<UIView> cardView;
    Ref<UIImageView> edgeImageView;
    Ref<UIImageView> lineImageView;
    Ref<UILabel> priceLabel;
    Ref<UILabel> ruleLabel;
    Ref<UILabel> descLabel1;
    Ref<UILabel> descLabel2;
    Ref<UILabel> validityLabel;
    Ref<UILabel> stateLabel;

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<CouponModel> data_;
};
