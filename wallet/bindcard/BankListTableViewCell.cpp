/*
 * Shows one bank in a row: setUpView creates the views, layoutSubviews places them for the current
 * size, and setData fills in name and logo. The views must exist before setData is called with a
 * model.
 */
#include "wallet/bindcard/BankListTableViewCell.h"

#include "platform/uikit/images/UIImage.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

void BankListTableViewCell::setUpView() {
    iconImageView = make<UIImageView>(CGRectMake(10, 7, 30, 30));
    contentView()->addSubview(iconImageView);
    bankNameLabel = label({45, 10, 230, 25}, "", 14, 0x333333);
    bankNameLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(bankNameLabel);
    nextImageView = make<UIImageView>(UIImage::imageNamed("ic_arrow_gray.png"));
    contentView()->addSubview(nextImageView);
    lineView = hairline({0, 0, 0, 0.5});
    contentView()->addSubview(lineView);
}

void BankListTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    iconImageView->setFrame({10, 7, 30, 30});
    bankNameLabel->setFrame({45, 10, 230, 25});
    // Kept 20 points from the right edge: 320 - 20 - 6 = 294. Its middle, 17 + 5 = 22, is level
    // with the logo's, 7 + 15.
    nextImageView->setFrame({size.width - 20 - 6, 17, 6, 10});
    lineView->setFrame({0, size.height - 0.5, size.width, 0.5});
}

void BankListTableViewCell::setData(const Ref<BankListModel>& data) {
    if (!data) return;
    data_ = data;
    // A missing name becomes an empty text, so a reused cell does not keep the former bank's.
    bankNameLabel->setText(data->name.value_or(""));
    loadBankIcon(iconImageView, data->icon_url.value_or(""), 1);
}
