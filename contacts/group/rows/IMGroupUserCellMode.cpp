/*
 * Shows a group member and, to those allowed, a delete and a more button uncovered by a swipe. The
 * cell's contents sit on a strip wider than the screen, with the buttons beyond its right edge,
 * and the strip slides to show them. The row object decides which menu the current user gets and
 * remembers whether it is open, so that reused cells can restore it. Button taps go from the cell
 * to its current row and on to the page's delegate, which carries out the removal, admin change or
 * transfer.
 */
#include "contacts/group/rows/IMGroupUserCellMode.h"

#include <algorithm>

#include "contacts/group/GroupPageLook.h"
#include "contacts/dialog/IMSingleSelectDialog.h"
#include "im/core/Service/IMEnvironment.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"

using GroupPageLook::hex;

Ref<BaseModeCell> IMGroupUserCellMode::createModeCell() {
    return make<IMGroupUserCell>(UITableViewCellStyleDefault, getCellIdentifier());
}

// The checks run from the strictest down. Nobody gets a menu on themselves, which takes both the
// same id and the same role. A major gets both buttons on anyone who is not a major, an admin gets
// delete on plain members only, and others get none. A missing member also gives none.
long IMGroupUserCellMode::getMenuType() const {
    const auto& m = groupDetailMember;
    if (!m) return IMGroupUserMenuNone;
    if (auto me = IMEnvironment::shareInstance()->owner(); me && me->userId == m->user_id && me->userRole == m->user_role)
        return IMGroupUserMenuNone;
    if (operaterIsMajor) return m->is_major ? IMGroupUserMenuNone : IMGroupUserMenuDeleteAndMore;
    if (operaterIsAdmin) return m->is_major || m->is_admin ? IMGroupUserMenuNone : IMGroupUserMenuDelete;
    return IMGroupUserMenuNone;
}

void IMGroupUserCellMode::deleteAction() {
    // The delegate is held weakly, so a tap after the page has gone does nothing.
    if (auto d = groupUserDelegate.lock()) d->removeGroupUser(self<IMGroupUserCellMode>());
}

void IMGroupUserCellMode::moreAction() {
    dialog = make<IMSingleSelectDialog>();
    // Picks the wording when the dialog opens; the callback reads is_admin again when the user
    // chooses.
    const bool admin = groupDetailMember && groupDetailMember->is_admin;
    Weak<IMGroupUserCellMode> weak = weakSelf<IMGroupUserCellMode>();
    dialog->showWithTitle(
        "请选择将要进行的操作", {admin ? "取消该成员为管理员" : "设置该成员为管理员", "移交群给该成员"},
        [weak](long position) {
            auto me = weak.lock();
            if (!me) return;
            auto d = me->groupUserDelegate.lock();
            if (!d) return;
            // Positions count from 0 in the order of the titles above: 1 is the transfer, and 0
            // sets or cancels the admin according to the member's present state. Reordering the
            // titles means changing this test.
            if (position == 1) d->tranferGroupUser(me);
            else if (me->groupDetailMember && me->groupDetailMember->is_admin) d->cancelGroupUserAmin(me);
            else d->setGroupUserAdmin(me);
        },
        nullptr);
}

void IMGroupUserCell::didInit() {
    BaseModeCell::didInit();
    const double W = GroupPageLook::screenWidth();
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    // Cuts off the part of the strip that lies beyond the cell, so the buttons stay out of sight
    // until it slides.
    setClipsToBounds(true);
    // The extra 150 points hold the two 75-point button areas, placed at W and W + 75.
    cellView = make<UIView>(CGRect{0, 0, W + 150, 55});
    cellView->setBackgroundColor(UIColor::whiteColor());
    addSubview(cellView);
    faceViewImage = make<UIImageView>(CGRect{15, 10, 36, 36});
    faceViewImage->layer()->cornerRadius = 2;
    faceViewImage->setClipsToBounds(true);
    faceViewImage->setBackgroundColor(UIColor::whiteColor());
    cellView->addSubview(faceViewImage);
    userNameL = make<UILabel>();
    userNameL->setFont(UIFont::systemFontOfSize(14));
    userNameL->textColor = hex("#3c3d3d");
    cellView->addSubview(userNameL);
    userRoleL = make<UILabel>();
    userRoleL->setFont(UIFont::systemFontOfSize(14));
    userRoleL->textColor = hex("#9d9e9e");
    cellView->addSubview(userRoleL);
    // Builds one coloured button area on the strip and hands back both views through the reference
    // parameters.
    auto menuButton = [&](double x, const char* colour, const char* title, Ref<UIView>& holder, Ref<UIButton>& button) {
        holder = make<UIView>(CGRect{x, 0, 75, 55});
        holder->setBackgroundColor(hex(colour));
        button = make<UIButton>(CGRect{10, 18, 55, 20});
        button->setTitle(std::string(title), UIControlStateNormal);
        button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        button->setBackgroundColor(UIColor::clearColor());
        holder->addSubview(button);
        cellView->addSubview(holder);
    };
    menuButton(W, "#f95e5e", "删除", deleteView, deleteBtn);
    menuButton(W + 75, "#6d6d6e", "更多", moreView, moreBtn);
    deleteBtn->addTarget(self<IMGroupUserCell>(), &IMGroupUserCell::deleteAction, UIControlEventTouchUpInside);
    moreBtn->addTarget(self<IMGroupUserCell>(), &IMGroupUserCell::moreAction, UIControlEventTouchUpInside);
    auto line = make<UIView>(CGRect{0, 54.5, W, 0.5});
    line->setBackgroundColor(hex("#dcddde"));
    cellView->addSubview(line);
    // One recognizer per direction, both with the same handler, which tells them apart by the
    // direction.
    for (auto direction : {UISwipeGestureRecognizerDirectionLeft, UISwipeGestureRecognizerDirectionRight}) {
        auto swipe = make<UISwipeGestureRecognizer>(self<IMGroupUserCell>(), &IMGroupUserCell::handleSwipeFrom);
        swipe->direction = direction;
        addGestureRecognizer(swipe);
    }
}

void IMGroupUserCell::setMyCellMode(const Ref<BaseCellMode>& m) {
    BaseModeCell::setMyCellMode(m);
    auto mode = std::dynamic_pointer_cast<IMGroupUserCellMode>(m);
    if (!mode || !mode->groupDetailMember) return;
    const long menu = mode->getMenuType();
    CGRect strip = cellView->frame();
    // A cell last used by a row with an open menu is still shifted, so a closed row moves the
    // strip back to 0.
    if (!mode->ifShowMenu) strip.origin.x = 0;
    else if (menu == IMGroupUserMenuDelete || menu == IMGroupUserMenuDeleteAndMore) strip.origin.x = menuOffset(menu);
    cellView->setFrame(strip);
    const auto& member = mode->groupDetailMember;
    GroupPageLook::loadAvatar(faceViewImage, member->avatar);
    // Measured in 16 points although drawn in 14, as the row has always left that room.
    const double width = std::min(NSString_Drawing::sizeWithFont(member->user_name, UIFont::systemFontOfSize(16)).width,
                                  GroupPageLook::screenWidth() - 150);
    // The name is at most W − 150 wide, which leaves room for the role. At 320 points a long name
    // gets 170 and ends at 235; the role follows 10 points later, from 245 to 305.
    userNameL->setFrame({65, 20, width, 20});
    userNameL->setText(member->user_name);
    // Major is tested first, so a member with both flags is shown as the major. A plain member has
    // no role text, and the label left from a reused cell is hidden.
    const char* role = member->is_major ? "群主" : member->is_admin ? "管理员" : nullptr;
    userRoleL->setHidden(!role);
    if (role) {
        userRoleL->setText(role);
        userRoleL->setFrame({width + 75, 20, 60, 20});
    }
}

void IMGroupUserCell::handleSwipeFrom(const Ref<UISwipeGestureRecognizer>& recognizer) {
    auto mode = std::dynamic_pointer_cast<IMGroupUserCellMode>(cellMode());
    if (!mode || !recognizer) return;
    const long menu = mode->getMenuType();
    // Rows without a menu ignore the swipe, so the strip never slides open onto buttons the user
    // may not use.
    if (menu != IMGroupUserMenuDelete && menu != IMGroupUserMenuDeleteAndMore) return;
    double x;
    if (recognizer->direction & UISwipeGestureRecognizerDirectionLeft) {
        x = menuOffset(menu);
        // The state is kept in the row and not in the cell, so the menu is still open when the row
        // is bound again after scrolling.
        mode->ifShowMenu = true;
    } else if (recognizer->direction & UISwipeGestureRecognizerDirectionRight) {
        x = 0;
        mode->ifShowMenu = false;
    } else {
        return;
    }
    GroupPageLook::slideStrip(cellView, x);
}

void IMGroupUserCell::deleteAction() {
    // The row is looked up at the tap, so a reused cell acts on the member it shows now.
    if (auto mode = std::dynamic_pointer_cast<IMGroupUserCellMode>(cellMode())) mode->deleteAction();
}
void IMGroupUserCell::moreAction() {
    if (auto mode = std::dynamic_pointer_cast<IMGroupUserCellMode>(cellMode())) mode->moreAction();
}
