#pragma once
// One bulletin of a group's "看帖" tab: the framed tag "公告" and the title on one line.

#include "forum/groups/model/BBSBulletinBoardModel.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

inline constexpr const char* kBBSBulletionCellIdentifier = "bbsBulletionCellIdentifier";

class BBSBulletionBoardTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    Ref<UILabel> promptedLabel, titleLabel;

    void didInit() override;
    void addCustomView();
    // Nothing for no bulletin.
    void fillDataWith(const Ref<BBSBulletinBoardModel>& bulletin);
    void prepareForReuse() override;
    void layoutSubviews() override;
};
