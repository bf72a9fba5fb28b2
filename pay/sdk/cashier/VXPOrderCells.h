#pragma once
// The pay page's rows: the order summary (a notice strip, then the order id, what is bought and
// the amount still to pay), one pay method (icon and name), and a group's header (title and help).

#include "pay/sdk/models/VXPOrderInfoModel.h"
#include "pay/sdk/models/VXPPayMethodModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXPOrderOrderInfoCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<VXPOrderInfoModel> model;
    Ref<UIView> noticeView;
    Ref<UILabel> noticeLbl, orderTitleLbl, orderIdLbl, courseTitleLbl, courseNameLbl, payTitleLbl, payPriceLbl;

    // The amount in study coins only when the order and the page both pay with them.
    void setModel(const Ref<VXPOrderInfoModel>& order, bool tryStudyCoinPay = false);
    static CGFloat cellHeightWithModel(const Ref<VXPOrderInfoModel>& order);
};

class VXPOrderPayMethodCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<UIImageView> iconImgView;
    Ref<UILabel> titleLbl;
    void setModel(const Ref<VXPPayMethodBankModel>& method);
};

class VXPOrderSectionView : public UIView {
public:
    // Screen-wide, 30 points high.
    VXPOrderSectionView();
    void didInit() override;

    Ref<UILabel> titleLbl;
    Ref<UIButton> helpBtn;
    void setModel(const Ref<VXPPayMethodModel>& group);
};
