#pragma once
// An order row whose status text and one action follow the order's status: the time with the
// class-course tag, the teacher, the course bought with unit price and hours, and a strip with
// the total and the action button. The row reports button taps to its delegate only.

#include <optional>
#include <string>

#include "order/OrderModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class AsynImageView;
class OrderTableViewCell;

class OrderTableViewCellDelegate {
public:
    virtual ~OrderTableViewCellDelegate() = default;
    // Optional: a delegate that does not answer leaves taps ignored.
    virtual void orderTableViewCell_selectedData(const Ref<OrderTableViewCell>& cell, const Ref<OrderModel>& data) {
        (void)cell, (void)data;
    }
};

class OrderTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "OrderTableViewCell";
    static constexpr CGFloat kRowHeight = 155;
    using BaseTableViewCell::BaseTableViewCell;

    // The plain status text of a status (exact comparison); empty for pay_success, whose text
    // carries the hours left, and for a status the row does not know.
    static std::string statusText(const std::optional<std::string>& status);

    const Ref<OrderModel>& data() const { return data_; }
    // A missing order keeps the one shown; the texts are filled at layout.
    void setData(const Ref<OrderModel>& data);
    void setDelegate(const Weak<OrderTableViewCellDelegate>& delegate) { delegate_ = delegate; }
    void actionBtnAction(const Ref<UIButton>& sender);

    Ref<UILabel> timeLabel, classTypeLabel;
    Ref<AsynImageView> avatorImageView;
    Ref<UIImageView> sexImageView;
    Ref<UILabel> courseStateLabel, nameLabel, buyCourseLabel, buyCourseContentLabel, moneyLabel, countLabel, allMoneyLabel;
    Ref<UIButton> actionbtn;

    void setUpView() override;
    void layoutSubviews() override;

private:
    void placeViews();
    void fillStatus();
    void fillButton();

    Ref<UIView> topLine, middleLine, bottomStrip, bottomLine;
    Ref<OrderModel> data_;
    Weak<OrderTableViewCellDelegate> delegate_;
};
