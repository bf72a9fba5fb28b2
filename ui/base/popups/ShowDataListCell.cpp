/*
 * Lays out and fills one row from its dictionary. The frames set while building are provisional:
 * loadViewData works them out again from the icon's real size and the cell's current size.
 */
#include "ui/base/popups/ShowDataListCell.h"

#include "platform/uikit/text/UIFont.h"

void ShowDataListCell::setUpView() {
    selectionStyle = UITableViewCellSelectionStyleNone;
    IconView = make<UIImageView>(CGRect{15, 10, 25, 25});
    IconView->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(IconView);
    const CGFloat right = CGRectGetMaxX(IconView->frame());
    label = make<UILabel>(CGRect{right + 15, 10, frame().size.width - right - 45, 25});
    label->setFont(UIFont::systemFontOfSize(17));
    label->textColor = UIColor::whiteColor();
    label->setBackgroundColor(UIColor::clearColor());
    addSubview(label);
}

void ShowDataListCell::setDic(const Json& dic) {
    dic_ = dic;
    loadViewData();
}

void ShowDataListCell::loadViewData() {
    const std::string url = jsonString(dic_, "url");
    // No "url": no icon, and the name starts 30 pt from the left.
    auto image = url.empty() ? nullptr : UIImage::imageNamed(url);
    IconView->setImage(image);
    const CGSize size = image ? image->size() : CGSizeZero;
    const CGFloat h = frame().size.height, w = frame().size.width;
    IconView->setFrame({15, h / 2 - size.height / 2, size.width, size.height});
    const CGFloat right = CGRectGetMaxX(IconView->frame());
    // The label ends 15 pt from the right edge: in a 200-pt row with a 25-pt icon it starts at 55
    // and is 130 wide.
    label->setFrame({right + 15, 10, w - right - 30, 25});
    label->setText(jsonString(dic_, "name"));
}

void ShowDataListCell::IsHaveBoder(bool show) {
    // A reused cell may still carry the line of its previous row.
    if (line_) line_->removeFromSuperview();
    line_ = make<UIView>(CGRect{0, frame().size.height - 0.5, frame().size.width, 0.5});
    line_->setBackgroundColor(UIColor::colorWithWhite(0.5412, 1));
    if (show) addSubview(line_);
}

void ShowDataListCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    // The cell may have been filled before it got its final size, so the frames are worked out
    // anew.
    loadViewData();
}
