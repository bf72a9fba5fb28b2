/*
 * Styles the stock cell's own text label in didInit and adds no view; the time itself is left to
 * whoever fills the row through textLabel.
 */
#include "contacts/service/SEChatTimeCell.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"

void SEChatTimeCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    auto label = textLabel();
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentCenter;
    label->setFont(UIFont::systemFontOfSize(10));
    label->textColor = UIColor::lightGrayColor();
    selectionStyle = UITableViewCellSelectionStyleNone;
}
