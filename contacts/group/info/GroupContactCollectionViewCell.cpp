/*
 * Shows one member's avatar as a circle that fills the cell. The picture view is made in didInit,
 * resized on layout and given its image, with a default as placeholder, in setData.
 */
#include "contacts/group/info/GroupContactCollectionViewCell.h"

#include "contacts/group/GroupPageLook.h"
#include "platform/foundation/NSURL.h"
#include "ui/widgets/AsynImageView.h"

void GroupContactCollectionViewCell::didInit() {
    UICollectionViewCell::didInit();
    avatarView = make<AsynImageView>(contentView()->bounds());
    avatarView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    avatarView->setClipsToBounds(true);
    avatarView->layer()->cornerRadius = avatarView->bounds().size.height / 2;
    contentView()->addSubview(avatarView);
}

void GroupContactCollectionViewCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    avatarView->setFrame(contentView()->bounds());
    // Half the height makes a square picture round, so the radius has to follow the new frame: 50
    // high needs 25.
    avatarView->layer()->cornerRadius = avatarView->bounds().size.height / 2;
}

void GroupContactCollectionViewCell::setData(const Ref<ImGroupMembersModel>& data) {
    if (!data) return;
    data_ = data;
    avatarView->setImageWithURL(GroupPageLook::memberAvatarURL(data->avatar_url), UIImage::imageNamed("ic_my_defaultavatar_n"));
}
