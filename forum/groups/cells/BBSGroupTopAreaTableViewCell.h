#pragma once
// A pinned thread of a group's "看帖" tab: the pin icon and the title on one line.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

inline constexpr const char* kBBSGroupTopAreaCellIdentifier = "BBSGroupCustomTopareaCell";

class BBSGroupTopAreaTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    Ref<UIImageView> iconImageView;
    Ref<UILabel> contentLabel;

    void didInit() override;
    void bbs_addCustomCell();
    void prepareForReuse() override;
    void layoutSubviews() override;
};
