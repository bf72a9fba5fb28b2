/*
 * Has no setter: didInit writes both fixed texts, and layoutSubviews places the arrow first, then
 * the right-hand text beside it.
 */
#pragma once
// The coupon entry: "课程优惠券" and "可抵现金".

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class TeacherDetailCouponTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    Ref<UILabel> label, detailLabel;
    void layoutSubviews() override;
};
