/*
 * Builds one section title label in didInit and keeps it 2 inside the view's bounds at each
 * layout; the text is left to the owner, who sets it on textLabel directly.
 */
#include "home/View/discover/NewsEditChannelsHeaderView.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void NewsEditChannelsHeaderView::didInit() {
    UICollectionReusableView::didInit();
    textLabel = make<UILabel>();
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->textAlignment = NSTextAlignmentLeft;
    textLabel->setFont(UIFont::systemFontOfSize(15));
    textLabel->textColor = UIColor_VXCommon::vx_grey_600();
    addSubview(textLabel);
}

void NewsEditChannelsHeaderView::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    textLabel->setFrame(CGRectInset(bounds(), 2, 2));
}
