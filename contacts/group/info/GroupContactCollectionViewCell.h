#pragma once
// One avatar of the group information page's student strip: round, filling the cell.

#include "contacts/model/ImGroupMembersModel.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"

class AsynImageView;

class GroupContactCollectionViewCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    void didInit() override;
    void layoutSubviews() override;

    Ref<AsynImageView> avatarView;
    const Ref<ImGroupMembersModel>& data() const { return data_; }
    // None is ignored.
    void setData(const Ref<ImGroupMembersModel>& data);

private:
    Ref<ImGroupMembersModel> data_;
};
