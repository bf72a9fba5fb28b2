/*
 * Draws one selectable reason: the table's data source sets content, layoutSubviews copies it into
 * the label and places the parts, and setSelected shows the choice.
 */
#include "schedule/cards/CancleClassTableViewCell.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "schedule/models/LessonStatus.h"

void CancleClassTableViewCell::setUpView() {
    contentLabel = make<UILabel>();
    contentLabel->setFont(UIFont::systemFontOfSize(13));
    contentLabel->setBackgroundColor(UIColor::clearColor());
    contentLabel->textColor = LessonStatus::line();
    contentView()->addSubview(contentLabel);
    checkView = make<UIImageView>(UIImage::imageNamed("btn_checkbox_unchecked.png"));
    contentView()->addSubview(checkView);
    lineView = make<UIView>();
    lineView->setBackgroundColor(LessonStatus::line());
    contentView()->addSubview(lineView);
}

void CancleClassTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize s = contentView()->bounds().size;
    // The label stops 30 short of the right edge, which leaves a gap of 10 before the 20 wide
    // check box.
    contentLabel->setFrame(CGRectMake(0, 0, s.width - 30, s.height));
    contentLabel->setText(content);
    checkView->setFrame(CGRectMake(s.width - 20, s.height / 2 - 10, 20, 20));
    lineView->setFrame(CGRectMake(0, bounds().size.height - 0.5, s.width, 0.5));
}

void CancleClassTableViewCell::setSelected(bool selected, bool animated) {
    BaseTableViewCell::setSelected(selected, animated);
    // CancelClassViewController turns the cell's selection style off, so this colour and the box
    // image are what show the choice.
    contentLabel->textColor = selected ? LessonStatus::blue() : LessonStatus::text();
    checkView->setImage(UIImage::imageNamed(selected ? "btn_checkbox_select.png" : "btn_checkbox_unchecked.png"));
}
