/*
 * Shows a search word as a white strip with clear margins at both sides of the row. setUpView
 * creates the label and the line that setData, setCellStyle and layoutSubviews then use without
 * checking, so it has to run first. The margins come from layout, which narrows the content view
 * inside the full-width cell.
 */
#include "search/entry/HistoryTableViewCell.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void HistoryTableViewCell::setUpView() {
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    setBackgroundView(make<UIView>());
    nameLabel = make<UILabel>();
    nameLabel->setBackgroundColor(UIColor::clearColor());
    nameLabel->textColor = vx_grey_500();
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(nameLabel);
    lineView = make<UIView>();
    lineView->setBackgroundColor(vx_grey_300());
    contentView()->addSubview(lineView);
}

void HistoryTableViewCell::setData(const Ref<SearchHistoryModel>& data) {
    if (!data) return;
    data_ = data;
    nameLabel->setText(data->name().value_or(""));
}

// The range is checked while the value is still a long, so the cast to int loses nothing.
void HistoryTableViewCell::setCellStyle(long style) {
    if (style < 0 || style > 3) return;
    BaseTableViewCell::setCellStyle(static_cast<int>(style));
    lineView->setHidden(style == 3);
}

void HistoryTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    CGRect bounds = this->bounds();
    // In a row 320 wide the content is 300 wide and the label 280.
    CGRect inset = CGRectMake(10, 0, bounds.size.width - 20, bounds.size.height);
    contentView()->setFrame(inset);
    if (auto selected = selectedBackgroundView()) selected->setFrame(inset);
    nameLabel->setFrame(CGRectMake(10, 0, inset.size.width - 20, inset.size.height));
    // One physical pixel: 0.5 points at scale 2.
    CGFloat hairline = 1 / UIScreen::mainScreen()->scale();
    lineView->setFrame(CGRectMake(0, inset.size.height - hairline, inset.size.width, hairline));
}
