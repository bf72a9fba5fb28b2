#pragma once
// One row of an order list: a white card with the course type, the server's status text, the
// teacher, the course with its price, a line of hints with the hours, and a strip with the total
// and the one button the server chose for the order. The row only shows and reports taps.

#include <string>
#include <vector>

#include "order/OrderModel.h"
#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class AsynImageView;
class NewOrderTableViewCell;

class NewOrderTableViewCellDelegate {
public:
    virtual ~NewOrderTableViewCellDelegate() = default;
    virtual void orderTableViewCell_selectedData(const Ref<NewOrderTableViewCell>& cell, const Ref<OrderModel>& data) = 0;
};

class NewOrderTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "OrderTableViewCell";
    // The seven buttons, in the order they are built; one shows at a time.
    enum Button : size_t { kPay, kReserve, kTimetable, kReorder, kComment, kShowAppeal, kShowAccount, kButtonCount };

    using BaseTableViewCell::BaseTableViewCell;

    const Ref<OrderModel>& data() const { return data_; }
    // A missing order keeps the one shown.
    void setData(const Ref<OrderModel>& data);
    void upDataBtn(const Json& button);
    void btnAction(const Ref<UIButton>& sender);

    Weak<NewOrderTableViewCellDelegate> delegate;
    std::string totalCaption = "总价:";

    Ref<UIView> card, bottomView;
    Ref<UIImageView> tagImageView;
    Ref<UILabel> courseTypeLabel, statusLabel, nameLabel, courseNameLabel, priceLabel, tipsLabel, countLabel, captionLabel,
        totalLabel;
    Ref<AsynImageView> avatarView;
    std::vector<Ref<UIButton>> buttons;
    // The button on show, nil when none.
    Ref<UIButton> shownButton() const;

    void setUpView() override;

private:
    void upDateView();
    Ref<OrderModel> data_;
};
