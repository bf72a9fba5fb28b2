/*
 * Draws one card from dataArr, which the owner sets before asking for a new layout; the texts and
 * the logo are filled in layoutSubviews, not when the card is set.
 */
#include "wallet/bank/SelectBankCell.h"

#include "platform/uikit/UIScreen.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

void SelectBankCell::didInit() {
    UITableViewCell::didInit();
    iconView = make<UIImageView>(CGRectMake(10, 17, 25, 25));
    iconView->contentMode = UIViewContentModeScaleAspectFit;
    contentView()->addSubview(iconView);
    titleLabel = label({45, 20, 0, 20}, "", 15, 0x666666);
    titleLabel->setBackgroundColor(UIColor::whiteColor());
    titleLabel->textAlignment = NSTextAlignmentLeft;
    contentView()->addSubview(titleLabel);
    lineView = hairline({10, 60, UIScreen::mainScreen()->bounds().size.width - 20, 0.5});
    contentView()->addSubview(lineView);
}

void SelectBankCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    // Leaves 45 points for the logo and 30 on the right for the arrow: a 320-point cell gives 245.
    titleLabel->setFrame({45, 20, bounds().size.width - 45 - 30, 20});
    const std::string title = jsonText(dataArr, "title");
    const std::string cardNo = jsonText(dataArr, "card_no");
    titleLabel->setText(cardTailTitle(title, cardNo));
    const std::string url = jsonText(dataArr, "icon_url");
    // Layout can run many times for one card, so the logo is loaded again just when its address
    // differs from the last one asked for.
    if (url != loadedIcon_) {
        loadedIcon_ = url;
        loadBankIcon(iconView, url, 0);
    }
}
