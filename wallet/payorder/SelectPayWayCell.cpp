/*
 * Fills a row from a Json dictionary, with the start of its icon address deciding how the row is
 * read. A web icon gives a loaded bank logo and a title built from name and card number, while
 * other rows take a bundled image and a plain or styled title. New data and selection changes both
 * end in showRightImage, which picks the right-hand image and asks for layout. Setting
 * turnImageName or attributedText alone redraws nothing, so set them before setDataDic.
 */
#include "wallet/payorder/SelectPayWayCell.h"

#include "platform/uikit/images/UIImage.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

namespace {
struct {
    CGRect left{{10, 15}, {45, 30}};
    // In a row 320 wide the title runs from 60 to 280 (320 - 100 = 220 wide) and the box starts at
    // 290, so they never meet.
    CGFloat titleX = 60, titleY = 10, titleHeight = 40, titleInset = 100;
    CGFloat boxInset = 30, boxY = 23, boxSide = 15;
    CGFloat turnInset = 15;
} const kWayCell;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

void SelectPayWayCell::didInit() {
    UIButton::didInit();
    setBackgroundColor(UIColor::whiteColor());
    leftImageView = make<UIImageView>(kWayCell.left);
    leftImageView->contentMode = UIViewContentModeScaleAspectFit;
    // The parts ignore touches so that a tap anywhere lands on the button itself.
    leftImageView->userInteractionEnabled = false;
    addSubview(leftImageView);
    wayTitleLabel = label({kWayCell.titleX, kWayCell.titleY, 0, kWayCell.titleHeight}, "", 15, 0x666666);
    wayTitleLabel->setNumberOfLines(2);
    wayTitleLabel->setBackgroundColor(UIColor::whiteColor());
    wayTitleLabel->textAlignment = NSTextAlignmentLeft;
    wayTitleLabel->userInteractionEnabled = false;
    addSubview(wayTitleLabel);
    rightImageView = make<UIImageView>(CGRectZero);
    rightImageView->contentMode = UIViewContentModeScaleAspectFit;
    rightImageView->userInteractionEnabled = false;
    addSubview(rightImageView);
}

void SelectPayWayCell::setDataDic(const Json& row) {
    if (row.is_null()) return;
    dataDic_ = row;
    const std::string icon = jsonText(row, "icon_url");
    // "http" matches https addresses as well.
    if (startsWith(icon, "http")) {
        loadBankIcon(leftImageView, icon, 0);
        wayTitleLabel->setText(cardTailTitle(jsonText(row, "title"), jsonText(row, "card_no")));
    } else {
        if (startsWith(icon, "file://")) leftImageView->setImage(UIImage::imageNamed(icon.substr(7)));
        if (row.contains("title")) wayTitleLabel->setText(jsonText(row, "title"));
        else if (attributedText) wayTitleLabel->setAttributedText(attributedText);
        else wayTitleLabel->setText(jsonText(row, "attributedText"));
    }
    showRightImage();
    setNeedsLayout();
}

void SelectPayWayCell::setSelected(bool selected) {
    // The base goes first because showRightImage reads isSelected().
    UIButton::setSelected(selected);
    showRightImage();
}

void SelectPayWayCell::showRightImage() {
    if (!turnImageName.empty()) rightImageView->setImage(UIImage::imageNamed(turnImageName));
    else if (isSelected()) rightImageView->setImage(UIImage::imageNamed("btn_selectionbox_selected"));
    else rightImageView->setImage(UIImage::imageNamed("btn_selectionbox_unchecked"));
    setNeedsLayout();
}

void SelectPayWayCell::layoutSubviews() {
    UIButton::layoutSubviews();
    const CGSize size = bounds().size;
    leftImageView->setFrame(kWayCell.left);
    wayTitleLabel->setFrame({kWayCell.titleX, kWayCell.titleY, size.width - kWayCell.titleInset, kWayCell.titleHeight});
    if (turnImageName.empty()) {
        rightImageView->setFrame({size.width - kWayCell.boxInset, kWayCell.boxY, kWayCell.boxSide, kWayCell.boxSide});
        return;
    }
    // The fixed image keeps its own size: 10 by 16 in a row of 320 by 60 lands at x 295, y 22.
    const CGSize natural = rightImageView->image() ? rightImageView->image()->size() : CGSizeZero;
    rightImageView->setFrame(
        {size.width - kWayCell.turnInset - natural.width, (size.height - natural.height) / 2, natural.width, natural.height});
}
