/*
 * Draws one contact row, filled in different ways for fixed entries, users, groups and recent
 * contacts. The setters write to the same name label and avatar view, and users, groups and recent
 * contacts all end in showAvatar. Because table rows are reused, each filling path also sets the
 * corner radius, so a square icon and a round avatar can follow each other in one cell.
 */
#include "contacts/contact/ContactListCell.h"

#include "im/core/Service/VXIMManager.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kContactAvatarSide = 40;
}

void ContactListCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    // The row shows no highlight when tapped.
    selectionStyle = UITableViewCellSelectionStyleNone;
    avatarView = make<AsynImageView>(CGRect{0, 0, kContactAvatarSide, kContactAvatarSide});
    avatarView->setClipsToBounds(true);
    avatarView->layer()->cornerRadius = kContactAvatarSide / 2;
    avatarView->setImage(UIImage::imageNamed("ic_empty_small.png"));
    contentView()->addSubview(avatarView);
    nameLabel = make<UILabel>();
    nameLabel->setFont(UIFont::systemFontOfSize(15));
    nameLabel->textColor = vx_grey_600();
    contentView()->addSubview(nameLabel);
    arrowView = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png"));
    arrowView->setHidden(true);
    contentView()->addSubview(arrowView);
    line = make<UIView>();
    line->setBackgroundColor(vx_grey_200());
    contentView()->addSubview(line);
}

// Fixed entries show square icons, so the rounding left by didInit or by an earlier avatar is
// taken off.
void ContactListCell::setImage(const Ref<UIImage>& image) {
    avatarView->setImage(image ? image : UIImage::imageNamed("ic_empty_small.png"));
    avatarView->layer()->cornerRadius = 0;
}

void ContactListCell::setName(const std::string& name) { nameLabel->setText(name); }

void ContactListCell::setData(const Ref<User>& user) {
    if (!user) return;
    // A remark name takes priority; the user's own name appears when the remark is empty.
    nameLabel->setText(user->remarkName.empty() ? user->name : user->remarkName);
    showAvatar(user->avatar);
}

void ContactListCell::setData(const Ref<Group>& group) {
    if (!group) return;
    nameLabel->setText(group->groupName);
    showAvatar(group->avatar);
}

// Restores the rounding that setImage removes, before either the placeholder or the server picture
// is set.
void ContactListCell::showAvatar(const std::string& avatar) {
    auto placeholder = UIImage::imageNamed("ic_my_defaultavatar_n");
    avatarView->layer()->cornerRadius = kContactAvatarSide / 2;
    if (avatar.empty()) {
        avatarView->setImage(placeholder);
        return;
    }
    // The requested size is in pixels: at a screen scale of 2, the 40-point avatar asks for 80 by
    // 80.
    const CGFloat side = kContactAvatarSide * UIScreen::mainScreen()->scale();
    avatarView->setImageWithURL(NSURL::URLWithString(avatar + AsynImageView::aliyunSuffix(1, side, side)), placeholder);
}

// The model carries number and role as text. A missing or non-numeric value becomes 0, and the
// pair is used to look up the stored user. No stored user, or one without a remark, leaves the
// model's name in place.
void ContactListCell::setModel(const Ref<MyAttentionAndFansModel>& model) {
    if (!model) return;
    const long id = std::strtol(model->user_number.value_or("0").c_str(), nullptr, 10);
    const long role = std::strtol(model->user_role.value_or("0").c_str(), nullptr, 10);
    auto stored = VXIMManager::shareInstance()->getUser(id, role);
    const std::string remark = stored ? stored->remarkName : std::string();
    nameLabel->setText(remark.empty() ? model->user_name.value_or("") : remark);
    showAvatar(model->avatar.value_or(""));
}

void ContactListCell::setIsArrow(bool arrow) { arrowView->setHidden(!arrow); }

// In a content view of 320 by 55 the avatar sits at y 7.5, the name starts at x 67 and is 213
// wide, and the divider lies at y 54.5. The 40 points left free on the right hold the arrow, whose
// size falls back to 8 by 13 without an image.
void ContactListCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    avatarView->setFrame({15, (size.height - kContactAvatarSide) / 2, kContactAvatarSide, kContactAvatarSide});
    const CGFloat left = 15 + kContactAvatarSide + 12;
    nameLabel->setFrame({left, 0, size.width - left - 40, size.height});
    const CGSize arrow = arrowView->image() ? arrowView->image()->size() : CGSize{8, 13};
    arrowView->setFrame({size.width - 15 - arrow.width, (size.height - arrow.height) / 2, arrow.width, arrow.height});
    line->setFrame({left, size.height - 0.5, size.width - left, 0.5});
}
