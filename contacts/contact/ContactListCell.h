#pragma once
// A row of the contact lists: a fixed entry (image and title), an IM user (remark name, else
// name, and avatar) or a recent contact; 55 points high, with an optional disclosure arrow.

#include <string>

#include "me/follows/MyAttentionAndFansModel.h"
#include "im/core/Models/Group.h"
#include "im/core/Models/User.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class ContactListCell : public UITableViewCell {
public:
    static constexpr const char* kIdentifier = "ContactListCell";
    static constexpr CGFloat kRowHeight = 55;
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<AsynImageView> avatarView;
    Ref<UILabel> nameLabel;
    Ref<UIImageView> arrowView;
    Ref<UIView> line;

    // A fixed entry's picture; none keeps the empty one.
    void setImage(const Ref<UIImage>& image);
    void setName(const std::string& name);
    // A user fills the row; nil leaves the fixed entry as set.
    void setData(const Ref<User>& user);
    // A group: its name and picture.
    void setData(const Ref<Group>& group);
    // A recent contact: the stored IM user's remark when it has one, else the model's name.
    void setModel(const Ref<MyAttentionAndFansModel>& model);
    void setIsArrow(bool arrow);
    void layoutSubviews() override;

private:
    // The server avatar at 40 points, round; the default avatar without one.
    void showAvatar(const std::string& avatar);
};
