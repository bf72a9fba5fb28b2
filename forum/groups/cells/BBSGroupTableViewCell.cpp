/*
 * Shows one group as a row whose views are built once in didInit and refilled for each group.
 * updateWithGroup sets the texts, badge and joined mark, then asks for a layout, because the
 * name's width and the mark's place depend on them. prepareForReuse blanks the row between two
 * groups.
 */
#include "forum/groups/cells/BBSGroupTableViewCell.h"

#include <algorithm>

#include "forum/thread/details/ShowImageView.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

void BBSGroupTableViewCell::didInit() {
    UITableViewCell::didInit();
    avatarView = make<AsynImageView>(CGRectZero);
    avatarView->setContentMode(UIViewContentModeScaleAspectFill);
    avatarView->layer()->cornerRadius = 25;
    avatarView->setClipsToBounds(true);
    titleLabel = make<UILabel>(CGRectZero);
    titleLabel->setFont(UIFont::systemFontOfSize(17));
    titleLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    detailLabel = make<UILabel>(CGRectZero);
    detailLabel->setFont(UIFont::systemFontOfSize(12));
    detailLabel->textColor = UIColor_VXCommon::bbs_grey_400();
    badgeView = make<UIImageView>(CGRectZero);
    badgeView->setHidden(true);
    joinedView = make<UILabel>(CGRectZero);
    joinedView->setText("已加入");
    joinedView->textAlignment = NSTextAlignmentCenter;
    joinedView->setFont(UIFont::systemFontOfSize(11));
    joinedView->textColor = UIColor_VXCommon::bbs_orange_600();
    joinedView->layer()->borderWidth = 0.5;
    joinedView->layer()->borderColor = UIColor_VXCommon::bbs_orange_600();
    joinedView->layer()->cornerRadius = 2;
    joinedView->setHidden(true);
    topSeparator = make<UIView>(CGRectZero);
    topSeparator->setBackgroundColor(UIColor_VXCommon::bbs_grey_200());
    auto selected = make<UIView>(CGRectZero);
    selected->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
    setSelectedBackgroundView(selected);
    for (const Ref<UIView>& v :
         std::vector<Ref<UIView>>{avatarView, titleLabel, detailLabel, badgeView, joinedView, topSeparator})
        contentView()->addSubview(v);
}

// A null group changes nothing, so a reused row stays as blank as prepareForReuse left it.
void BBSGroupTableViewCell::updateWithGroup(const Ref<BBSGroup>& group, const NSIndexPath& indexPath) {
    if (!group) return;
    auto placeholder = UIImage::imageNamed("ic_my_defaultavatar_n.png");
    // Without an address the image view still gets a call, with a null URL, so the placeholder is
    // passed in either case.
    if (group->avatarURLString)
        avatarView->setImageWithURL(NSURL::URLWithString(ShowImageView::sizedImageURL(*group->avatarURLString, 1, 50, 50)),
                                    placeholder);
    else avatarView->setImageWithURL(nullptr, placeholder);
    titleLabel->setText(group->name.value_or(""));
    accessibilityIdentifier = "forum.group." + std::to_string(group->ID);
    detailLabel->setText(group->brief.value_or(""));
    // Hot wins when a group is both hot and new, as there is room for one badge. With neither, the
    // image is cleared and the view hidden.
    const char* badge = group->isHot() ? "ic_bbs_hot_n.png" : group->isNew() ? "ic_bbs_new_n.png" : nullptr;
    badgeView->setImage(badge ? UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(badge) : nullptr);
    badgeView->setHidden(!badge);
    joinedView->setHidden(!group->isJoined());
    // The first row of a section has no row above it to be divided from.
    topSeparator->setHidden(indexPath.row == 0);
    setNeedsLayout();
}

// The separator and the accessibility identifier are not reset here; updateWithGroup sets both for
// each non-null group.
void BBSGroupTableViewCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    avatarView->setImage(nullptr);
    titleLabel->setText("");
    detailLabel->setText("");
    badgeView->setImage(nullptr);
    badgeView->setHidden(true);
    joinedView->setHidden(true);
}

// The name gives way first: a long name is cut before the joined mark moves.
void BBSGroupTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const double W = contentView()->bounds().size.width;
    avatarView->setFrame({10, 10, 50, 50});
    // Starts 5 points right of the avatar's centre and 5 above its top edge, so it overlaps the
    // picture; didInit adds it after the avatar to keep it in front.
    badgeView->setFrame({10 + 25 + 5, 10 - 5, 22, 11});
    const double x = 70, titleH = 20;
    // The joined mark takes 50 points, gap included, only while visible. At a width of 320 the
    // name may use 190 points with the mark and 240 without; a 300-point name is cut to 190 and
    // the mark then spans 270 to 310, keeping the right margin of 10.
    const double room = W - 10 - x - (joinedView->isHidden() ? 0 : 10 + 40);
    const double titleW = std::max(0.0, std::min(titleLabel->sizeThatFits({1e6, titleH}).width, room));
    titleLabel->setFrame({x, 16, titleW, titleH});
    joinedView->setFrame({x + titleW + 10, 16 + (titleH - 17) / 2, 40, 17});
    detailLabel->setFrame({x, 16 + titleH + 10, std::max(0.0, W - 10 - x), 15});
    topSeparator->setFrame({70, 0, W - 70, 0.5});
}
