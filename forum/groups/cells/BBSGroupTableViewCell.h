#pragma once
// One group of the forum home's groups list: avatar with its hot / new badge, name, brief and
// the "已加入" mark, 70 points high.

#include "forum/groups/model/BBSGroup.h"
#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class BBSGroupTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    Ref<AsynImageView> avatarView;
    Ref<UILabel> titleLabel, detailLabel;
    Ref<UIImageView> badgeView;
    Ref<UILabel> joinedView;
    Ref<UIView> topSeparator;

    static double cellHeight() { return 70; }
    void didInit() override;
    void updateWithGroup(const Ref<BBSGroup>& group, const NSIndexPath& indexPath);
    void prepareForReuse() override;
    void layoutSubviews() override;
};
