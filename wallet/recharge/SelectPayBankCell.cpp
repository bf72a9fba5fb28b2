/*
 * Draws one bank card as a button: logo on the left, the button's own title beside it, a check
 * mark on the right. didInit creates the image views, layoutSubviews places the check mark once
 * the width is known, and setDataDic fills in a card, with the form of its icon address deciding
 * how logo and title are made.
 */
#include "wallet/recharge/SelectPayBankCell.h"

#include "platform/uikit/images/UIImage.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

namespace {
constexpr CGRect kLogo{{10, 15}, {45, 30}};
constexpr CGFloat kCheck = 15;
}  // namespace

void SelectPayBankCell::didInit() {
    UIButton::didInit();
    setBackgroundColor(UIColor::whiteColor());
    leftImageView = make<UIImageView>(kLogo);
    leftImageView->contentMode = UIViewContentModeScaleAspectFit;
    leftImageView->userInteractionEnabled = false;
    addSubview(leftImageView);
    titleLabel()->setFont(UIFont::systemFontOfSize(15));
    titleLabel()->setNumberOfLines(2);
    titleLabel()->textAlignment = NSTextAlignmentLeft;
    titleLabel()->setBackgroundColor(UIColor::whiteColor());
    setTitleColor(hex(0x666666), UIControlStateNormal);
    // The same colour in all three states keeps the text from changing when the cell is pressed or
    // selected.
    setTitleColor(hex(0x666666), UIControlStateSelected);
    setTitleColor(hex(0x666666), UIControlStateHighlighted);
    rightImageView = make<UIImageView>(CGRectZero);
    rightImageView->userInteractionEnabled = false;
    addSubview(rightImageView);
    setSelected(false);
}

CGRect SelectPayBankCell::titleRectForContentRect(CGRect) {
    // The logo ends at 55, so the title starts at 60; in a cell 300 wide it gets 300 - 40 - 60 =
    // 200 points.
    const CGFloat left = CGRectGetMaxX(kLogo) + 5;
    return {left, 10, bounds().size.width - 40 - left, 40};
}

void SelectPayBankCell::layoutSubviews() {
    UIButton::layoutSubviews();
    rightImageView->setFrame({bounds().size.width - 30 - kCheck, 23, kCheck, kCheck});
}

void SelectPayBankCell::setSelected(bool selected) {
    UIButton::setSelected(selected);
    // didInit creates the image view, so a call before that changes the button's state alone.
    if (rightImageView)
        rightImageView->setImage(UIImage::imageNamed(selected ? "btn_selectionbox_selected" : "btn_selectionbox_unchecked"));
}

void SelectPayBankCell::setDataDic(const Json& card) {
    dataDic_ = card.is_object() ? card : Json::object();
    const std::string icon = jsonText(dataDic_, "icon_url");
    const std::string title = jsonText(dataDic_, "title");
    static constexpr const char* kFilePrefix = "file://";
    // Matches https as well, since only the start is compared.
    if (icon.rfind("http", 0) == 0) {
        loadBankIcon(leftImageView, icon, 0);
        setTitle(cardTailTitle(title, jsonText(dataDic_, "card_no")), UIControlStateNormal);
    } else if (icon.rfind(kFilePrefix, 0) == 0) {
        // What follows the prefix is used as an image name, not as a path.
        const std::string bundled = icon.substr(std::char_traits<char>::length(kFilePrefix));
        leftImageView->setImage(UIImage::imageNamed(bundled));
        setTitle(title, UIControlStateNormal);
    } else {
        setTitle("", UIControlStateNormal);
    }
}
