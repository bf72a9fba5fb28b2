#pragma once
// A row of the black list: the blocked user's round avatar, remark name (else name) and role tag.

#include <string>

#include "im/core/Models/User.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class ContanctorBlackListTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<User> data;
    Ref<AsynImageView> avatarView;
    Ref<UILabel> nameLabel;
    Ref<UILabel> roleLabel;

    // A user fills the row; nothing leaves it as it is.
    void setData(const Ref<User>& user);
    // "老师", "学生", "机构"; no tag for any other role.
    static std::string getRoleStr(long role);
};
