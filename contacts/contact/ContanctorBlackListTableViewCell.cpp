/*
 * Builds the row's subviews once in didInit and fills them from a User in setData, so a recycled
 * row only has its contents replaced. The positions are fixed for a row height of 64 points.
 */
#include "contacts/contact/ContanctorBlackListTableViewCell.h"

#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+line.h"

void ContanctorBlackListTableViewCell::didInit() {
    UITableViewCell::didInit();
    const CGFloat screen = UIScreen::mainScreen()->bounds().size.width;
    const CGFloat width = bounds().size.width;
    avatarView = make<AsynImageView>(CGRect{15, 9, 45, 45});
    avatarView->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    // Half of the 45-point side, which together with masksToBounds turns the square image into a
    // circle.
    avatarView->layer()->cornerRadius = 22.5;
    avatarView->layer()->masksToBounds = true;
    contentView()->addSubview(avatarView);
    nameLabel = make<UILabel>(CGRect{75, 14, width - 130, 15});
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(nameLabel);
    roleLabel = make<UILabel>(CGRect{75, 34, screen - 110, 15});
    roleLabel->setFont(UIFont::systemFontOfSize(12));
    roleLabel->textColor = UIColor_VXCommon::vx_grey_400();
    contentView()->addSubview(roleLabel);
    // The line starts at 63.5 and is 0.5 high, so it ends exactly at the 64-point height the list
    // page gives its rows.
    contentView()->addSubview(UIView_line::lineWithColor(UIColor_VXCommon::vx_grey_300(), CGRect{75, 63.5, screen - 75, 0.5}));
}

void ContanctorBlackListTableViewCell::setData(const Ref<User>& user) {
    if (!user) return;
    data = user;
    avatarView->setAliyunImageWithURL(NSURL::URLWithString(user->avatar), UIImage::imageNamed("ic_my_defaultavatar_n"),
                                      CGSize{60, 60});
    nameLabel->setText(user->remarkName.empty() ? user->name : user->remarkName);
    // A role without a tag yields an empty string, which also clears the tag of the user the row
    // showed before.
    roleLabel->setText(getRoleStr(user->userRole));
}

std::string ContanctorBlackListTableViewCell::getRoleStr(long role) {
    switch (role) {
        case 0: return "老师";
        case 2: return "学生";
        case 6: return "机构";
        default: return {};
    }
}
