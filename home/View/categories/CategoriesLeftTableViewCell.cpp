/*
 * Draws one row as a centred title with a thin line at its right edge, and restyles both whenever
 * the selection changes. didInit builds the views, then setSelected colours them.
 */
#include "home/View/categories/CategoriesLeftTableViewCell.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void CategoriesLeftTableViewCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    titleLable = make<UILabel>(CGRect{0, 0, 75, 50});
    titleLable->textAlignment = NSTextAlignmentCenter;
    titleLable->adjustsFontSizeToFitWidth = true;
    titleLable->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(titleLable);
    // Starts at 74.5 and is 0.5 wide, so it ends exactly at the title's right edge, 75.
    sepView = make<UIView>(CGRect{74.5, 0, 0.5, 50});
    contentView()->addSubview(sepView);
    // Gives a new row its unselected look; it must follow the creation of both views, which
    // setSelected uses unchecked.
    setSelected(false, false);
}

void CategoriesLeftTableViewCell::setSelected(bool selected, bool animated) {
    UITableViewCell::setSelected(selected, animated);
    titleLable->textColor = selected ? vx_orange() : vx_grey_400();
    titleLable->setFont(UIFont::systemFontOfSize(selected ? 14 : 12));
    contentView()->setBackgroundColor(selected ? UIColor::whiteColor() : vx_grey_100());
    sepView->setBackgroundColor(selected ? UIColor::whiteColor() : vx_grey_300());
}
