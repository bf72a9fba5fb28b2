/*
 * Creates the row's views once, with their fonts, colours and one-line positions; the texts are
 * left for the owner to set.
 */
#include "video/course/views/VideoCourseTitleCell.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void VideoCourseTitleCell::didInit() {
    UITableViewCell::didInit();
    const CGFloat w = UIScreen::mainScreen()->bounds().size.width;
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    auto band = make<UIView>(CGRectMake(0, 0, w, 10));
    band->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    contentView()->addSubview(band);
    // The title starts at 15 and ends at w - 75, exactly where priceFrame begins: on a 375-point
    // screen both meet at 300. The label allows two lines, but this frame is just 18 high, so
    // whoever sets a longer title must also enlarge the frame.
    titleLabel = make<UILabel>(CGRectMake(15, 25, w - 90, 18));
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->setFont(UIFont::systemFontOfSize(18));
    titleLabel->setNumberOfLines(2);
    titleLabel->textColor = UIColor_VXCommon::vx_grey_600();
    contentView()->addSubview(titleLabel);
    priceLabel = make<UILabel>(priceFrame(w));
    priceLabel->setBackgroundColor(UIColor::clearColor());
    priceLabel->textAlignment = NSTextAlignmentRight;
    priceLabel->setFont(UIFont::systemFontOfSize(15));
    priceLabel->textColor = UIColor_VXCommon::vx_orange();
    contentView()->addSubview(priceLabel);
    lineView = make<UIView>(lineFrame(w));
    lineView->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    contentView()->addSubview(lineView);
}
