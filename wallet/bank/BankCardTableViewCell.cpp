/*
 * Shows a bank's logo and name above a thin grey line. setData only stores the model and asks for
 * layout; layoutSubviews then places the views and fills them in.
 */
#include "wallet/bank/BankCardTableViewCell.h"

#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIView+line.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

void BankCardTableViewCell::setUpView() {
    const CGFloat h = bounds().size.height, w = bounds().size.width;
    const CGFloat side = h - 20;
    iconView = make<UIImageView>(CGRectMake(10, 10, side, side));
    contentView()->addSubview(iconView);
    // At a height of 44 the logo side is 24, so the name starts at 44 and takes the remaining
    // width.
    nameLabel = label({10 + side + 10, 10, w - side - 20, side}, "", 14, 0x9C9C9C);
    nameLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(nameLabel);
    separator_ = UIView_line::graylineWithFrame({10, h - 0.5, UIScreen::mainScreen()->bounds().size.width - 20, 0.5});
    contentView()->addSubview(separator_);
}

void BankCardTableViewCell::setData(const Ref<bankCardInfoModel>& data) {
    if (!data) return;
    data_ = data;
    setNeedsLayout();
}

void BankCardTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat h = bounds().size.height, w = bounds().size.width;
    const CGFloat side = h - 20;
    iconView->setFrame({10, 10, side, side});
    nameLabel->setFrame({10 + side + 10, 10, w - side - 20, side});
    separator_->setFrame({10, h - 0.5, UIScreen::mainScreen()->bounds().size.width - 20, 0.5});
    // Frames are set even without a model; the text and logo wait for one.
    if (!data_) return;
    nameLabel->setText(data_->name.value_or(""));
    const std::string url = data_->icon_url.value_or("");
    if (url != loadedIcon_) {
        // Stored before loading starts, so another layout pass does not request the same logo
        // again.
        loadedIcon_ = url;
        loadBankIcon(iconView, url, 1);
    }
}
