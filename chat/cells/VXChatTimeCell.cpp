/*
 * Draws a time row: didInit builds the label once, updateTime fills it, and the layout fits the
 * pill to the text.
 */
#include "chat/cells/VXChatTimeCell.h"

#include "foundation/common/UIColor+Util.h"

void VXChatTimeCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    timeLabel = make<UILabel>();
    timeLabel->setFont(UIFont::systemFontOfSize(12));
    timeLabel->textAlignment = NSTextAlignmentCenter;
    timeLabel->textColor = UIColor::whiteColor();
    timeLabel->setBackgroundColor(UIColor_Util::colorWithHexString("#C7C9CA"));
    timeLabel->layer()->cornerRadius = 5;
    // Without clipping, the label's background would not follow the rounded corners.
    timeLabel->setClipsToBounds(true);
    contentView()->addSubview(timeLabel);
}

void VXChatTimeCell::updateTime(const std::string& text) {
    timeLabel->setText(text);
    setNeedsLayout();
    layoutIfNeeded();
}

void VXChatTimeCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    timeLabel->setFrame({10, 19.5, size.width - 20, size.height - 25});
    timeLabel->sizeToFit();
    CGRect pill = timeLabel->frame();
    // The fitted text size gets 18 and 10 points of padding: a text of 60 by 15 in a row 320 wide
    // gives a pill of 78 by 25 at x 121.
    pill.size.width += 18;
    pill.size.height += 10;
    pill.origin.x = (size.width - pill.size.width) / 2;
    pill.origin.y = 19.5;
    timeLabel->setFrame(pill);
}
