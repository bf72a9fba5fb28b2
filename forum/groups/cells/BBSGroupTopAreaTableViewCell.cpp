/*
 * Draws a one-line row of a fixed icon and a title. The views are made once when the cell is set
 * up, and reuse only resets the label; whoever shows the row sets its text.
 */
#include "forum/groups/cells/BBSGroupTopAreaTableViewCell.h"

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"

void BBSGroupTopAreaTableViewCell::didInit() {
    UITableViewCell::didInit();
    bbs_addCustomCell();
}

void BBSGroupTopAreaTableViewCell::bbs_addCustomCell() {
    // Loops over a copy because removeFromSuperview changes the list being walked. A repeated call
    // makes new views, so the earlier text is lost.
    for (const auto& view : std::vector<Ref<UIView>>(contentView()->subviews())) view->removeFromSuperview();
    iconImageView = make<UIImageView>(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_top_n.png"));
    contentLabel = make<UILabel>(CGRectZero);
    contentLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    contentLabel->setFont(UIFont::systemFontOfSize(13));
    contentLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(iconImageView);
    contentView()->addSubview(contentLabel);
}

void BBSGroupTopAreaTableViewCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    contentLabel->setText("");
    // The colour is reset too, so one set for an earlier row does not carry over.
    contentLabel->textColor = UIColor_VXCommon::bbs_grey_600();
}

void BBSGroupTopAreaTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    iconImageView->setFrame({10, (size.height - 15) / 2, 15, 15});
    const double x = 10 + 15 + 10;
    contentLabel->setFrame({x, 0, std::max(0.0, bounds().size.width - x), size.height});
}
