/*
 * Builds one reason row and keeps its look in step with the table's selection: setUpView makes the
 * views without frames, layoutSubviews places them, and setSelected recolours the text and shows
 * or hides the tick.
 */
#include "order/detail/CancleAndAppealTableViewCell.h"

#include "order/OrderColors.h"
#include "platform/uikit/images/UIImage.h"

void CancleAndAppealTableViewCell::setUpView() {
    selectionStyle = UITableViewCellSelectionStyleNone;
    textLabelView = make<UILabel>();
    textLabelView->setFont(UIFont::systemFontOfSize(13));
    textLabelView->textColor = orderRGB(51, 51, 51);
    contentView()->addSubview(textLabelView);
    tickView = make<UIImageView>();
    tickView->setImage(UIImage::imageNamed("btn_deepblue_fine_tick.png"));
    tickView->setHidden(true);
    contentView()->addSubview(tickView);
    lineView = make<UIView>();
    lineView->setBackgroundColor(orderRGB(156, 156, 156));
    contentView()->addSubview(lineView);
}

void CancleAndAppealTableViewCell::setContent(const std::string& content) {
    content_ = content;
    textLabelView->setText(content);
}

void CancleAndAppealTableViewCell::setSelected(bool selected, bool animated) {
    BaseTableViewCell::setSelected(selected, animated);
    // With the selection style set to none, this colour and the tick are what mark the chosen row.
    textLabelView->textColor = selected ? orderRGB(67, 124, 190) : orderRGB(51, 51, 51);
    tickView->setHidden(!selected);
}

void CancleAndAppealTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    textLabelView->setFrame(CGRectMake(10, 0, 180, size.height));
    // Follows the text's right edge, 10 + 180 + 5 = 195, and is centred: in a row 44 high it sits
    // at y 17.
    tickView->setFrame(CGRectMake(CGRectGetMaxX(textLabelView->frame()) + 5, (size.height - 10) / 2, 15, 10));
    lineView->setFrame(CGRectMake(0, size.height - 0.5, size.width, 0.5));
}
