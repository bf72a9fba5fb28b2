/*
 * Builds the row's three views once in setUpView, places them in placeViews on creation and again
 * on each layout pass, and fills them from a User in setViewWithData.
 */
#include "contacts/group/info/PackMemberTableViewCell.h"

#include "contacts/group/GroupPageLook.h"
#include "im/core/Models/User.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/AsynImageView.h"

namespace {
// The avatar's middle is 9 + 21 = 30 and the name's is 20 + 10 = 30, so both share the centre line
// of a row 60 high.
constexpr double kPackAvatarSide = 42, kPackAvatarX = 10, kPackAvatarY = 9;
constexpr double kPackAvatarRadius = 22;
constexpr double kPackNameY = 20, kPackNameHeight = 20;
}  // namespace

void PackMemberTableViewCell::setUpView() {
    memberImageVeiw = make<AsynImageView>(CGRect{kPackAvatarX, kPackAvatarY, kPackAvatarSide, kPackAvatarSide});
    memberImageVeiw->layer()->cornerRadius = kPackAvatarRadius;
    memberImageVeiw->setClipsToBounds(true);
    contentView()->addSubview(memberImageVeiw);
    memberNameLabel = make<UILabel>();
    memberNameLabel->setFont(UIFont::systemFontOfSize(15));
    memberNameLabel->textColor = UIColor::colorWithWhite(90 / 255.0, 1);
    memberNameLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(memberNameLabel);
    lineView = make<UIView>();
    lineView->setBackgroundColor(UIColor::colorWithWhite(229 / 255.0, 1));
    contentView()->addSubview(lineView);
    placeViews();
}

void PackMemberTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    placeViews();
}

void PackMemberTableViewCell::placeViews() {
    // A layout pass may come before setUpView has made the views; without this test it would use
    // null references.
    if (!memberImageVeiw) return;
    const CGSize size = bounds().size;
    memberImageVeiw->setFrame(CGRect{kPackAvatarX, kPackAvatarY, kPackAvatarSide, kPackAvatarSide});
    // The name starts at 10 + 42 + 10 = 62 and keeps 10 free on the right: in a cell 320 wide it
    // is 248 wide and ends at 310.
    memberNameLabel->setFrame(
        CGRect{kPackAvatarX + kPackAvatarSide + 10, kPackNameY, size.width - 30 - kPackAvatarSide, kPackNameHeight});
    lineView->setFrame(CGRect{10, size.height - 0.5, size.width - 20, 0.5});
}

void PackMemberTableViewCell::setViewWithData(const Ref<User>& user) {
    if (!user) return;
    memberImageVeiw->setImageWithURL(
        GroupPageLook::memberAvatarURL(user->avatar.empty() ? std::nullopt : std::optional<std::string>(user->avatar)),
        UIImage::imageNamed("ic_my_defaultavatar_n"));
    memberNameLabel->setText(user->name);
}
